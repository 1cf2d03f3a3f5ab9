#include "Support/SandboxTest.h"
#include "Support/Ui/LogRecorder.h"
#include "UIComponents/Image/DataCache.h"
#include "UIComponents/Image/ImageDownloadService.h"

#include <Quorvex/TransportError.h>

#include <QBuffer>
#include <QCborMap>
#include <QCryptographicHash>
#include <QFile>
#include <QStandardPaths>

namespace quorvex::test {
namespace {

QByteArray pngOfWidth(int width)
{
    QImage image(width, 1, QImage::Format_RGB32);
    image.fill(Qt::red);
    QBuffer buffer;
    image.save(&buffer, "png");
    return buffer.data();
}

class ImageDownloadTest : public SandboxTest {
protected:
    ~ImageDownloadTest() override { cache.removeAll(); }

    [[nodiscard]] QString addressOf(const QString& name) const { return "https://" + config.host + "/images/" + name; }
    Promise<QImage> fetch(const QString& name) { return service->fetchImage(addressOf(name)); }
    void serve(const std::string& name, const sandbox::Answer& answer, int times = 1)
    {
        sandbox.script({.pathSuffix = "/" + name, .times = times, .answer = answer});
    }

    const DataCache cache = DataCache::open().value();
    std::shared_ptr<ImageDownloadService> service = ImageDownloadServiceFactory::makeService(config);
};

TEST_F(ImageDownloadTest, DownloadsAnAddressOnceUnlessThatFails)
{
    serve("a", {500, "oops"});
    const std::vector requests{fetch("a"), fetch("a"), fetch("a")};
    EXPECT_TRUE(errorOf(requests[0]).is(ImageDownloadServiceError::incorrectData));
    EXPECT_EQ(valueOf(requests[1]), valueOf(requests[2]));

    service = ImageDownloadServiceFactory::makeService(config);
    EXPECT_EQ(valueOf(fetch("a")), valueOf(requests[1]));
    EXPECT_EQ(requestCount(), 2);
}

TEST_F(ImageDownloadTest, RunsFiveAtATimeAndCancelsTheRestWhenReleased)
{
    const auto held = sandbox.script({.times = 6, .hold = true});
    std::vector<Promise<QImage>> requests;
    for (int i = 0; i < 6; ++i)
        requests.push_back(fetch(QString::number(i)));
    ASSERT_TRUE(waitUntil([&] { return requestCount() >= 5; }));

    service.reset();
    EXPECT_TRUE(errorOf(requests[5]).is(PromiseError::cancel));
    sandbox.release(held);
    EXPECT_FALSE(valueOf(requests[4]).isNull());
    EXPECT_EQ(requestCount(), 5);
}

TEST_F(ImageDownloadTest, AnswersWithAStaleImageAtOnceAndRefreshesIt)
{
    serve("a", {404, pngOfWidth(1).toStdString(), {{"Expires", "2001-02-03T04:05:06Z"}}});
    EXPECT_EQ(valueOf(fetch("a")).width(), 1);

    serve("a", {500, "a failed refresh keeps the old image"});
    EXPECT_EQ(valueOf(fetch("a")).width(), 1);

    const sandbox::Answer newer{200, pngOfWidth(2).toStdString(), {{"Expires", "Sat, 03 Feb 2001 04:05:06 GMT"}}};
    const auto held = sandbox.script({.answer = newer, .hold = true});
    EXPECT_EQ(valueOf(fetch("a")).width(), 1);
    sandbox.release(held);
    EXPECT_EQ(valueOf(fetch("a")).width(), 2);
    EXPECT_NEAR(QDateTime::currentDateTime().secsTo(cache.getItem(addressOf("a"))->expires), 30 * 86400, 3600);
    EXPECT_EQ(requestCount(), 3);
}

TEST_F(ImageDownloadTest, TakesADamagedEntryForAMiss)
{
    const QString key = addressOf("a");
    QFile file(QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + "/ru.zel.auth.DownloadedDataCache/"
               + QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256).toHex());
    const auto cbor = [](const QCborMap& map) { return map.toCborValue().toCbor(); };
    const QByteArray whole = cbor({{"data", pngOfWidth(1)}, {"expires", 4e9}});
    for (const QByteArray& damaged :
         {QByteArray("junk"), whole.chopped(1), cbor({{"data", pngOfWidth(1)}}),
          cbor({{"data", "text"}, {"expires", 4e9}}), cbor({{"data", pngOfWidth(1)}, {"expires", 1e300}})}) {
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(damaged);
        file.close();
        EXPECT_FALSE(cache.getItem(key));
        EXPECT_FALSE(file.exists());
    }

    const DataCacheItem noImage{"no image", QDateTime::currentDateTime().addDays(1)};
    cache.setItem(noImage, key);
    EXPECT_EQ(cache.getItem(key), noImage);
    EXPECT_FALSE(valueOf(fetch("a")).isNull());
}

TEST_F(ImageDownloadTest, FollowsRedirectsToWebAddressesAndTrustsOnlyTheIdentityService)
{
    serve("moved", {302, "", {{"Location", "a"}}});
    EXPECT_FALSE(valueOf(fetch("moved")).isNull());

    using Code = TransportError::Code;
    const std::pair<std::string, Code> cases[] = {
        {"file:///etc/passwd", Code::invalidRequest},
        {"bad", Code::connectionFailed},
        // The handler would trust this certificate, had it been asked.
        {"https://localhost:" + std::to_string(sandbox.port()) + "/images/a", Code::untrustedServer},
    };
    for (const auto& [location, code] : cases) {
        sandbox.clearScripts();
        serve("bad", {307, "", {{"Location", location}}}, 100);
        const Error error = errorOf(fetch("bad"));
        ASSERT_TRUE(error.as<TransportError>()) << location;
        EXPECT_EQ(error.as<TransportError>()->code, code) << location;
    }

    serve("drawing", {200, R"(<svg xmlns="http://www.w3.org/2000/svg" width="9" height="9"/>)"});
    EXPECT_TRUE(errorOf(fetch("drawing")).is(ImageDownloadServiceError::incorrectData));
}

TEST_F(ImageDownloadTest, LogsEachDownloadWithoutCookiesWhenAskedTo)
{
    LogRecorder log;
    valueOf(fetch("quiet"));
    EXPECT_TRUE(log.take().filter("GET").isEmpty());

    config.loggingEnabled = true;
    service = ImageDownloadServiceFactory::makeService(config);
    serve("a", {200, pngOfWidth(1).toStdString(), {{"Set-Cookie", "id=secret"}, {"Set-Cookie", "other=secret"}}});
    valueOf(fetch("a"));
    valueOf(fetch("a"));
    const QStringList entries = log.take().filter("GET");
    ASSERT_EQ(entries.size(), 1);
    EXPECT_TRUE(entries[0].startsWith("GET: " + addressOf("a") + "\nResponse: 200 "));
    EXPECT_TRUE(entries[0].endsWith(QString("\nData:\n%1 bytes").arg(pngOfWidth(1).size())));
    EXPECT_FALSE(entries[0].contains("secret"));
}

} // namespace
} // namespace quorvex::test
