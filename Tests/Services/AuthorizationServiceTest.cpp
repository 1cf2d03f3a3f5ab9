#include "Services/Authorization/AuthorizationService.h"

#include "Services/Encoding/Base64Url.h"
#include "Services/ServicesFixture.h"

#include <Quorvex/Deployment.h>

#include <QJsonDocument>
#include <QJsonObject>

namespace quorvex::test {
namespace {

using AuthorizationServiceTest = ServicesFixture;

// The expected tokens were computed with `openssl dgst -sha256 -mac HMAC` and `openssl base64`.
TEST(ClientTokenTest, MatchesIndependentVectors)
{
    const QString one =
        "NjU3OTRhNzI2MTU3NTE2OTRmNjk0OTc4NDk2OTc3Njk1OTU3Nzg2ZTQ5NmE2ZjY5NTM0NjRkNzk0ZTU0NTk2OTY2NTEyZTY1Nzk0YTcwNTk1OD"
        "UxNjk0ZjZhNDUzMzRkNDQ0MTc3NGQ0NDQxNzc0ZDQ0NDE3MzQ5NmU0ZTMxNTk2OTQ5MzY0OTZlNGU2ZjYyMzM0MTY5NjY1MTJl";
    const QString header = "eyJraWQiOiIyIiwiYWxnIjoiSFMyNTYifQ.";
    const QString two = header + "eyJpYXQiOjE3MDAwMDAwMDAsInN1YiI6InNob3AifQ.";
    constexpr qint64 now = 1'700'000'000'999;
    const struct {
        std::optional<QByteArray> secret;
        bool isDevHost;
        qint64 milliseconds;
        QString token;
    } cases[] = {
        {{},
         false,
         now,
         one
             + "Njg2Mzc1NTc2ZjdhNTc3NjY2NGQzODMzMzg1NDVmNzQ1MzMyNTY3MTc4NzY0YTM2NzI0ZDQxNjU2OTU0NmE2MzRjMzU3OTMyNWY1ODM"
               "zNjc3YTU3NmI"},
        {{},
         true,
         now,
         one
             + "NDk0MzM5NjI3MTZjNDczODRmNmIzMjVmNTI2NjU1NDM1YTY1MzE3NTc0NjQ2ZDQzNGM1MTUyNzA1NTQxNzE3MjM3NmQ0NjM3NTU0MTU"
               "1Nzc3MTQ5MzA"},
        {"secret", false, now, two + "rZfXZgklKHUW2fE0Aq6b7RVV9_zXlOIiK5FHgCK4LUE"},
        {"secret", true, now, two + "UbCEZ2AeE6ikTNpMhhewREAsn2YadI7EnDlx62dZ1wA"},
        {"", false, now, two + "QRrrU89k9xCBY_qalmBiKo1gLVMGQvpFOtNckRVHK5w"},
        {"", false, -5'000, header + "eyJpYXQiOjAsInN1YiI6InNob3AifQ.OjaFzwQgYjpK0X80ix_T3RIgoUJf61lBaPA_62h2E3k"},
    };
    Deployment::set({.firstVersionTokenKey = {QByteArray(32, 'a'), QByteArray(32, 'b')},
                     .secondVersionTokenKey = {QByteArray(32, 'c'), QByteArray(32, 'd')}});
    for (const auto& c : cases) {
        const auto service = AuthorizationServiceFactory::makeService(
            {.clientId = "shop", .clientSecret = c.secret, .isDevHost = c.isDevHost},
            std::make_shared<FixedTime>(QDateTime::fromMSecsSinceEpoch(c.milliseconds)));
        EXPECT_EQ(valueOf(service->getAuthorization()), "Client " + c.token);
    }
}

TEST(ClientTokenTest, ThePayloadHoldsAnyClientIdAsCompactJson)
{
    Deployment::set({.secondVersionTokenKey = {QByteArray(32, 'c'), QByteArray(32, 'd')}});
    for (const QString& clientId : {QString(R"(a"b\c/)"), QString("\u0001\u00ad\t"), QString("магазин"), QString()}) {
        const auto service = AuthorizationServiceFactory::makeService(
            {.clientId = clientId, .clientSecret = ""},
            std::make_shared<FixedTime>(QDateTime::fromSecsSinceEpoch(1'700'000'000)));
        const QStringList parts = valueOf(service->getAuthorization()).sliced(7).split('.');
        ASSERT_EQ(parts.size(), 3);
        const QByteArray payload = fromBase64UrlSafeEncodedString(parts[1]).value_or("");
        const QJsonObject expected{{"iat", 1'700'000'000}, {"sub", clientId}};
        EXPECT_EQ(payload, QJsonDocument(expected).toJson(QJsonDocument::Compact)) << clientId.toStdString();
        EXPECT_TRUE(payload.startsWith(R"({"iat":1700000000,"sub":")")) << payload.toStdString();
    }
}

TEST_F(AuthorizationServiceTest, AMissingOrWrongSizedKeyFailsBeforeAnyRequest)
{
    for (const int size : {0, 31, 33}) {
        Deployment::set(size ? Deployment{{QByteArray(size, 'a')}, {QByteArray(size, 'a')}} : Deployment{});
        for (const auto& secret : {std::optional<QByteArray>(), std::optional<QByteArray>("secret")}) {
            config.clientSecret = secret;
            EXPECT_TRUE(errorOf(makeLogin()->startLogin(plainLogin)).is(AuthorizationServiceError::failed));
        }
    }
    EXPECT_EQ(requestCount(), 0);
}

} // namespace
} // namespace quorvex::test
