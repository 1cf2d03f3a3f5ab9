/*
 * Checks picture downloads end to end: a service made from the sandbox's configuration fetches
 * from a scripted local server, and a disk cache keeps what came. A test usually scripts its
 * answers first, then fetches, then compares the picture or error, the number of requests that
 * arrived and the files left in the cache folder. The fixture's cache and the service share that
 * folder, so a test can plant or inspect an entry between two fetches. The helpers ahead of the
 * fixture look at the cache from outside, through the file system and the Linux kernel, and can
 * hold up its reads or the background queue.
 */
#include "Platform/Rest/Transport.h"
#include "Support/SandboxTest.h"
#include "Support/Ui/LogRecorder.h"
#include "UIComponents/Image/DataCache.h"
#include "UIComponents/Image/ImageDownloadService.h"

#include <Quorvex/TransportError.h>

#include <QBuffer>
#include <QCborMap>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/fanotify.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <future>
#include <map>
#include <set>
#include <thread>

namespace quorvex::test {
namespace {

// The picture is one pixel high, and its width tells a test which of several answers it was given.
QByteArray pngOfWidth(int width)
{
    QImage image(width, 1, QImage::Format_RGB32);
    image.fill(Qt::red);
    QBuffer buffer;
    image.save(&buffer, "png");
    return buffer.data();
}

QString cacheFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + "/ru.zel.auth.DownloadedDataCache";
}

// An entry's file is named by the hex SHA-256 of its key, so an address full of slashes still
// gives one plain name in the folder. This must agree with the cache's own naming, or files
// planted by the tests would go unnoticed.
QString cachePathOf(const QString& key)
{
    return cacheFolder() + '/' + QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256).toHex();
}

/// Whether nothing stands at `path`, not even a link to nothing.
bool isGone(const QString& path)
{
    return !QFileInfo::exists(path) && !QFileInfo(path).isSymLink();
}

// The permission bits, or -1 if the file cannot be examined. stat follows links, so for a link
// these are the bits of what it points to.
int modeOf(const QString& path)
{
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? int(status.st_mode & 0777) : -1;
}

/// The bytes that this thread has read so far, by the kernel's count; -1 if it cannot be had.
qint64 bytesReadByThisThread()
{
    QFile io("/proc/thread-self/io");
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    // rchar counts what read calls returned, whether it came from the disk or from memory, so a
    // file that the kernel already holds counts too. The 7 skips the label "rchar: ".
    for (const QByteArray& line : io.readAll().split('\n')) {
        if (line.startsWith("rchar: "))
            return line.mid(7).toLongLong();
    }
    return -1;
}

/// Holds the first read of a file until the file has grown to `size` bytes, so that a reader who took its size a
/// moment before reads on into more than it was told. Only a privileged process may hold another's reads so.
class GrowsOnFirstRead {
public:
    // The group and the stop descriptor come from the member initializers, before this body runs.
    // If anything here fails, no thread is started, and isWatching() tells the test so.
    GrowsOnFirstRead(const QString& path, off_t size)
    {
        const QByteArray name = QFile::encodeName(path);
        m_writer = ::open(name.constData(), O_WRONLY | O_CLOEXEC);
        if (m_group < 0 || m_writer < 0 || m_stop < 0
            || ::fanotify_mark(m_group, FAN_MARK_ADD, FAN_ACCESS_PERM, AT_FDCWD, name.constData()) != 0)
            return;
        m_listener = std::thread([this, size] { answer(size); });
    }
    // The listener uses all three descriptors, so it is woken and joined before they are closed.
    // The group may be -1 by then, if the listener gave it up itself.
    ~GrowsOnFirstRead()
    {
        if (m_listener.joinable()) {
            ::eventfd_write(m_stop, 1);
            m_listener.join();
        }
        for (const int descriptor : {m_group, m_writer, m_stop}) {
            if (descriptor >= 0)
                ::close(descriptor);
        }
    }
    GrowsOnFirstRead(const GrowsOnFirstRead&) = delete;
    GrowsOnFirstRead& operator=(const GrowsOnFirstRead&) = delete;

    [[nodiscard]] bool isWatching() const { return m_listener.joinable(); }
    [[nodiscard]] bool hasGrown() const { return m_hasGrown; }

private:
    /// Lets every read go on, the first only once the file has grown, until it is told to stop.
    void answer(off_t size)
    {
        for (;;) {
            pollfd waits[] = {{.fd = m_group, .events = POLLIN, .revents = 0},
                              {.fd = m_stop, .events = POLLIN, .revents = 0}};
            // An interrupted poll leaves both revents at 0. The read below then finds nothing or
            // takes what has just come, and the loop polls again.
            if (::poll(waits, 2, -1) < 0 && errno != EINTR)
                return;
            if (waits[1].revents & POLLIN)
                return;
            alignas(fanotify_event_metadata) char buffer[4096];
            ssize_t left = ::read(m_group, buffer, sizeof buffer);
            for (auto* event = reinterpret_cast<fanotify_event_metadata*>(buffer); FAN_EVENT_OK(event, left);
                 event = FAN_EVENT_NEXT(event, left)) {
                // The reader stays blocked until the answer is written, so growing the file first
                // ensures that its read meets the longer file. If the growth fails, the next read
                // tries again.
                if (!m_hasGrown)
                    m_hasGrown = ::ftruncate(m_writer, size) == 0;
                // Each event brings an open descriptor of its own. It names the read to let go on,
                // and has to be closed here, or one would be lost with every read.
                const fanotify_response allowed{.fd = event->fd, .response = FAN_ALLOW};
                const bool isAnswered = ::write(m_group, &allowed, sizeof allowed) == sizeof allowed;
                ::close(event->fd);
                if (!isAnswered) {
                    // A read that is never answered would wait for ever; the group's end lets every read go on.
                    ::close(std::exchange(m_group, -1));
                    return;
                }
            }
        }
    }

    // Permission events need a group of this class. Being non-blocking, it lets the listener
    // return to poll when no event is left. Without the privilege this is -1, and the constructor
    // stops early.
    int m_group = ::fanotify_init(FAN_CLASS_CONTENT | FAN_CLOEXEC | FAN_NONBLOCK, O_RDONLY | O_CLOEXEC);
    int m_writer = -1;
    int m_stop = ::eventfd(0, EFD_CLOEXEC);
    // Written by the listener and read by the test's thread, hence atomic.
    std::atomic<bool> m_hasGrown = false;
    // Declared last, so that everything the thread uses exists before it can be started.
    std::thread m_listener;
};

/// Which of a folder's entries are opened, as the kernel tells; the folder's own opening is "".
class OpensIn {
public:
    explicit OpensIn(const QString& folder)
    {
        if (m_watch < 0 || ::inotify_add_watch(m_watch, QFile::encodeName(folder).constData(), IN_OPEN) < 0)
            throw std::runtime_error("The folder cannot be watched");
    }
    ~OpensIn() { ::close(m_watch); }
    OpensIn(const OpensIn&) = delete;
    OpensIn& operator=(const OpensIn&) = delete;

    /// Those opened since the last call, in their order.
    QStringList take() const
    {
        // The kernel merges an event with an identical unread one just before it, so two openings
        // of the same entry in a row may show as one name.
        QStringList names;
        alignas(inotify_event) char buffer[4096];
        // The descriptor is non-blocking: once the queue is empty the read gives -1, which ends
        // the loop instead of waiting for another opening.
        for (ssize_t length = 0; (length = ::read(m_watch, buffer, sizeof buffer)) > 0;) {
            for (ssize_t at = 0; at < length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                // An event about the watched folder itself carries no name. Other names are padded
                // with zero bytes, and decoding stops at the first of them.
                names << (event->len > 0 ? QFile::decodeName(event->name) : QString());
                // Events differ in length: a fixed header, then len bytes of name. Stepping by the
                // header alone would land inside the name.
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return names;
    }

private:
    int m_watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
};

/// Keeps both threads of the background queue busy until it is released or destroyed.
class HeldLongWork {
public:
    // Returns only once both tasks have begun, so whatever is queued afterwards has to wait. The
    // tasks hold their own copies of the future and the counter, and so do not depend on this
    // object's lifetime.
    HeldLongWork()
    {
        for (int i = 0; i < 2; ++i)
            DispatchQueue::background().async([opened = m_opened, started = m_started] {
                ++*started;
                opened.wait();
            });
        if (!waitUntil([&] { return *m_started == 2; }))
            throw std::runtime_error("The background queue never took the work");
    }
    ~HeldLongWork() { release(); }
    HeldLongWork(const HeldLongWork&) = delete;
    HeldLongWork& operator=(const HeldLongWork&) = delete;

    void release()
    {
        // A promise may be set only once, and the destructor calls this again after a test has
        // released the work itself.
        if (!std::exchange(m_isReleased, true))
            m_gate.set_value();
    }

private:
    // Declared before m_opened, whose initializer takes the future from it. If the constructor
    // throws, destroying the promise makes the future ready, which lets go any task that had
    // begun.
    std::promise<void> m_gate;
    std::shared_future<void> m_opened = m_gate.get_future().share();
    std::shared_ptr<std::atomic<int>> m_started = std::make_shared<std::atomic<int>>(0);
    bool m_isReleased = false;
};

/// Whether `promise` has settled, as the main thread last saw.
template <class T>
std::shared_ptr<bool> settledFlagOf(const Promise<T>& promise)
{
    // The flag is shared with the delivery, which may run after the caller has returned. It
    // changes only while the main event loop turns, so reading it does not itself let a picture
    // settle.
    auto settled = std::make_shared<bool>(false);
    deliverOnMain(promise, QCoreApplication::instance(), [settled](const Result<T>&) { *settled = true; });
    return settled;
}

class ImageDownloadTest : public SandboxTest {
protected:
    // The folder outlives the process's objects, so it is emptied here; otherwise the next test
    // could find pictures that it expects to download.
    ~ImageDownloadTest() override { cache.removeAll(); }

    [[nodiscard]] QString addressOf(const QString& name) const { return "https://" + config.host + "/images/" + name; }
    Promise<QImage> fetch(const QString& name, const PictureBox& box = {{96, 96}, PictureBox::Fit::whole})
    {
        return service->fetchImage(addressOf(name), box);
    }
    // The script answers `times` requests for that name, and later ones get the server's usual
    // answer. The leading slash keeps "a" from also matching a longer name that ends in "a".
    void serve(const std::string& name, const sandbox::Answer& answer, int times = 1)
    {
        sandbox.script({.pathSuffix = "/" + name, .times = times, .answer = answer});
    }

    const DataCache cache = DataCache::open().value();
    std::shared_ptr<ImageDownloadService> service = ImageDownloadServiceFactory::makeService(config);
};

// Three requests for one address make two downloads. The first download fails and its error goes
// to the first request alone; the second download serves both of the others.
TEST_F(ImageDownloadTest, DownloadsAnAddressOnceUnlessThatFails)
{
    serve("a", {500, "oops"});
    const std::vector requests{fetch("a"), fetch("a"), fetch("a")};
    EXPECT_TRUE(errorOf(requests[0]).is(ImageDownloadServiceError::incorrectData));
    EXPECT_EQ(valueOf(requests[1]), valueOf(requests[2]));

    // A new service shares nothing with the old one but the disk, so the unchanged count of 2
    // shows that the picture came from there.
    service = ImageDownloadServiceFactory::makeService(config);
    EXPECT_EQ(valueOf(fetch("a")), valueOf(requests[1]));
    EXPECT_EQ(requestCount(), 2);
}

TEST_F(ImageDownloadTest, RunsFiveAtATimeAndCancelsTheRestWhenReleased)
{
    // Six answers are held though only five should be needed: a sixth request sent too early would
    // then be held as well, and be counted at the end.
    const auto held = sandbox.script({.times = 6, .hold = true});
    std::vector<Promise<QImage>> requests;
    for (int i = 0; i < 6; ++i)
        requests.push_back(fetch(QString::number(i)));
    ASSERT_TRUE(waitUntil([&] { return requestCount() >= 5; }));

    // Only the sixth request, still waiting for a place, is cancelled. The five on their way
    // finish without the service, as the fifth shows once its answer is released.
    service.reset();
    EXPECT_TRUE(errorOf(requests[5]).is(PromiseError::cancel));
    sandbox.release(held);
    EXPECT_FALSE(valueOf(requests[4]).isNull());
    EXPECT_EQ(requestCount(), 5);
}

TEST_F(ImageDownloadTest, ReadsTheCacheAndDecodesOnAQueueOfItsOwnWhileApiAnswersGoOn)
{
    // Puts this picture on disk, so that fetching it later needs a read of the cache and no
    // download.
    valueOf(fetch("cached"));
    config.loggingEnabled = true;
    service = ImageDownloadServiceFactory::makeService(config);
    LogRecorder log;
    const auto answer = sandbox.script({.pathSuffix = "/downloaded", .hold = true});
    const Promise<QImage> downloaded = fetch("downloaded");
    ASSERT_TRUE(waitUntil([&] { return requestCount("/downloaded") == 1; }));

    // Taken after the request has reached the server but before its answer is released, so that
    // what follows the download finds the background threads busy.
    HeldLongWork longWork;
    sandbox.release(answer);
    // The log entry tells that the download itself is over; what keeps the picture from settling
    // after this is the work still to be done on it.
    ASSERT_TRUE(waitUntil([&] { return !log.take().filter("GET: " + addressOf("downloaded")).isEmpty(); }));
    // Seven pictures compete for five places: the downloaded one, the cached one and "0" to "2"
    // take them, at indices 0 to 4, while "3" and "4" wait at 5 and 6.
    std::vector pictures{downloaded, fetch("cached")};
    for (int i = 0; i < 5; ++i)
        pictures.push_back(fetch(QString::number(i)));
    std::vector<std::shared_ptr<bool>> settled;
    std::ranges::transform(pictures, std::back_inserter(settled), settledFlagOf<QImage>);

    answerNext("/ping", 200, "pong");
    const auto api = rest::send(
        {.url = "https://" + config.host + "/ping", .challengeHandler = config.authenticationChallengeHandler});
    // Waiting for this answer turns the event loop, so a picture that had settled meanwhile would
    // have set its flag before the next check.
    EXPECT_EQ(valueOf(api).body, "pong");
    EXPECT_TRUE(std::ranges::none_of(settled, [](const auto& flag) { return *flag; }));

    // Two wait for their turn, and are cancelled at once; those that the queue holds settle when it lets them go.
    service.reset();
    EXPECT_TRUE(errorOf(pictures[6]).is(PromiseError::cancel));
    EXPECT_TRUE(errorOf(pictures[5]).is(PromiseError::cancel));
    EXPECT_FALSE(*settled[0] || *settled[1]);
    // Now the five that had a place finish and give pictures, though their service is gone.
    longWork.release();
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(valueOf(pictures[i]).isNull()) << i;
}

TEST_F(ImageDownloadTest, AnswersWithAStaleImageAtOnceAndRefreshesIt)
{
    // The status is 404, yet the body is a picture and is accepted. The date in this form has long
    // passed and leaves the entry stale, so the next fetch asks the server again.
    serve("a", {404, pngOfWidth(1).toStdString(), {{"Expires", "2001-02-03T04:05:06Z"}}});
    EXPECT_EQ(valueOf(fetch("a")).width(), 1);

    serve("a", {500, "a failed refresh keeps the old image"});
    EXPECT_EQ(valueOf(fetch("a")).width(), 1);

    const sandbox::Answer newer{200, pngOfWidth(2).toStdString(), {{"Expires", "Sat, 03 Feb 2001 04:05:06 GMT"}}};
    // With the refresh held, the old picture of width 1 can only have come without waiting for it.
    const auto held = sandbox.script({.answer = newer, .hold = true});
    EXPECT_EQ(valueOf(fetch("a")).width(), 1);
    sandbox.release(held);
    EXPECT_EQ(valueOf(fetch("a")).width(), 2);
    // The HTTP form of a past date does not make the entry stale: it is kept for 30 days,
    // 2,592,000 seconds, give or take an hour here.
    EXPECT_NEAR(QDateTime::currentDateTime().secsTo(cache.getItem(addressOf("a"))->expires), 30 * 86400, 3600);
    // One first download and two refreshes, the failed and the good. The last fetch sends no
    // request of its own.
    EXPECT_EQ(requestCount(), 3);
}

TEST_F(ImageDownloadTest, TakesADamagedEntryForAMiss)
{
    const QString key = addressOf("a");
    QFile file(cachePathOf(key));
    const auto cbor = [](const QCborMap& map) { return map.toCborValue().toCbor(); };
    const QByteArray whole = cbor({{"data", pngOfWidth(1)}, {"expires", 4e9}});
    // In turn: no CBOR map, a map cut short by a byte, no expiry, text where bytes belong, and an
    // expiry far beyond what a date can hold. Each must read as absent and take its file with it.
    for (const QByteArray& damaged :
         {QByteArray("junk"), whole.chopped(1), cbor({{"data", pngOfWidth(1)}}),
          cbor({{"data", "text"}, {"expires", 4e9}}), cbor({{"data", pngOfWidth(1)}, {"expires", 1e300}})}) {
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(damaged);
        file.close();
        EXPECT_FALSE(cache.getItem(key));
        EXPECT_FALSE(file.exists());
    }

    // A well-formed entry whose bytes are no picture. The cache gives it back, since it does not
    // look into the data; the service cannot decode it, and downloads the picture instead.
    const DataCacheItem noImage{"no image", QDateTime::currentDateTime().addDays(1)};
    cache.setItem(noImage, key);
    EXPECT_EQ(cache.getItem(key), noImage);
    EXPECT_FALSE(valueOf(fetch("a")).isNull());
}

TEST_F(ImageDownloadTest, KeepsPrivatelyWhatItsLimitsAllowDroppingTheLeastRecentlyUsed)
{
    // Lets others read the folder first, so that the mode of 0700 below shows that opening the
    // cache takes this away again.
    QFile::setPermissions(cacheFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther);
    const DataCache small = DataCache::open({.item = 1000, .total = 3000}).value();
    EXPECT_EQ(modeOf(cacheFolder()), 0700);
    // These items expire at once and are still found below: expiry does not make the cache drop an
    // item.
    const auto item = [](qsizetype size) { return DataCacheItem{QByteArray(size, 'p'), QDateTime::currentDateTime()}; };
    const QDateTime now = QDateTime::currentDateTime();
    for (const auto& [key, hoursSinceUse] : {std::pair{"a", 3}, {"b", 2}, {"c", 1}}) {
        small.setItem(item(900), key);
        EXPECT_EQ(modeOf(cachePathOf(key)), 0600);
        QFile file(cachePathOf(key));
        // Opened for reading and writing because Qt empties a file opened for writing alone. The
        // modification time stands for the last use, so "a" starts as the oldest.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.setFileTime(now.addSecs(-3600 * hoursSinceUse), QFileDevice::FileModificationTime);
    }

    // Reading "a" makes it the most recently used. A fourth item brings the data to 3,600 bytes
    // against a limit of 3,000, so "b", now the oldest, goes, and the 2,700 left fit.
    ASSERT_TRUE(small.getItem("a"));
    small.setItem(item(900), "d");
    small.setItem(item(1001), "too large");
    for (const auto& [key, isKept] : std::vector<std::pair<QString, bool>>{
             {"a", true}, {"b", false}, {"c", true}, {"d", true}, {"too large", false}})
        EXPECT_EQ(small.getItem(key).has_value(), isKept) << key.toStdString();

    // A file that no item could have made is not read, but dropped.
    cache.setItem(item(2000), "planted");
    // The fixture's cache has wider limits and takes 2,000 bytes, which is more than the small one
    // accepts for an item.
    EXPECT_TRUE(QFile::exists(cachePathOf("planted")));
    EXPECT_FALSE(small.getItem("planted"));
    EXPECT_FALSE(QFile::exists(cachePathOf("planted")));
}

TEST_F(ImageDownloadTest, FollowsNoLinkInItsFolderAndRemovesOnlyTheLink)
{
    const QTemporaryDir outside;
    const QString own = outside.filePath("own");
    QFile file(own);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("the user's own");
    file.close();
    const auto isUntouched = [&] {
        QFile again(own);
        return modeOf(own) == 0644 && again.open(QIODevice::ReadOnly) && again.readAll() == "the user's own";
    };
    // A known mode of 0644 lets isUntouched notice a cache that changed permissions through the
    // link, not only one that wrote through it.
    ASSERT_TRUE(QFile::setPermissions(own, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
    const DataCacheItem item{"picture", QDateTime::currentDateTime().addDays(1)};

    // A read of a link takes nothing from where it points, and a write replaces the link itself.
    ASSERT_TRUE(QFile::link(own, cachePathOf("read")));
    EXPECT_FALSE(cache.getItem("read"));
    EXPECT_FALSE(QFileInfo(cachePathOf("read")).isSymLink());
    ASSERT_TRUE(QFile::link(own, cachePathOf("written")));
    cache.setItem(item, "written");
    EXPECT_EQ(cache.getItem("written"), item);
    EXPECT_FALSE(QFileInfo(cachePathOf("written")).isSymLink());
    EXPECT_TRUE(isUntouched());

    // Neither endless nor waiting files are read.
    for (const char* endless : {"/dev/zero", "/dev/urandom"}) {
        ASSERT_TRUE(QFile::link(endless, cachePathOf(endless)));
        EXPECT_FALSE(cache.getItem(endless)) << endless;
        EXPECT_TRUE(isGone(cachePathOf(endless)));
    }
    // Opening a pipe that has no writer normally blocks a reader for ever, so a cache that simply
    // opened it would hang the test here.
    ASSERT_EQ(::mkfifo(QFile::encodeName(cachePathOf("pipe")).constData(), 0600), 0);
    EXPECT_FALSE(cache.getItem("pipe"));
    EXPECT_FALSE(QFileInfo::exists(cachePathOf("pipe")));

    // Making room deletes no link, nor what it points to.
    const DataCache small = DataCache::open({.item = 1000, .total = 10}).value();
    ASSERT_TRUE(QFile::link(own, cachePathOf("kept link")));
    small.setItem(item, "new");
    EXPECT_TRUE(QFileInfo(cachePathOf("kept link")).isSymLink());
    EXPECT_TRUE(isUntouched());
}

TEST_F(ImageDownloadTest, ReadsNoWholeEntryThroughALinkOrASecondName)
{
    const DataCacheItem item{"picture", QDateTime::currentDateTime().addDays(1)};
    cache.setItem(item, "whole");
    const QString whole = cachePathOf("whole");
    QFile entry(whole);
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    // These bytes form a valid entry, so the refusals below can come only from how the file is
    // reached, not from what it holds.
    const QByteArray archived = entry.readAll();
    entry.close();
    // A file of the user's that holds what an entry would, beside the cache so that it can be linked to.
    const QString own = QFileInfo(cacheFolder()).path() + "/own";
    QFile file(own);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(archived) == archived.size());
    file.close();
    // A read that counts as a use renews the modification time, so a date 100 days back shows
    // whether either file was used.
    const QDateTime longAgo = QDateTime::currentDateTime().addDays(-100);
    for (const QString& path : {whole, own}) {
        QFile touched(path);
        ASSERT_TRUE(touched.open(QIODevice::ReadWrite));
        ASSERT_TRUE(touched.setFileTime(longAgo, QFileDevice::FileModificationTime));
    }

    ASSERT_TRUE(QFile::link(whole, cachePathOf("soft")));
    ASSERT_EQ(::link(QFile::encodeName(own).constData(), QFile::encodeName(cachePathOf("hard")).constData()), 0);
    for (const char* key : {"soft", "hard"}) {
        EXPECT_FALSE(cache.getItem(key)) << key;
        EXPECT_TRUE(isGone(cachePathOf(key))) << key;
    }
    // Neither is touched, as a read would touch an entry, and the user's file has one name again.
    for (const QString& path : {whole, own})
        EXPECT_EQ(QFileInfo(path).lastModified(), longAgo) << path.toStdString();
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(own).constData(), &status), 0);
    // A count of 1 means that the cache removed its second name for the file and left the file
    // itself.
    EXPECT_EQ(status.st_nlink, 1U);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), archived);
    EXPECT_EQ(cache.getItem("whole"), item);
}

TEST_F(ImageDownloadTest, KeepsAnEntryThatCannotBeOpenedJustNow)
{
    const DataCacheItem item{"picture", QDateTime::currentDateTime().addDays(1)};
    cache.setItem(item, "a");
    const QString entry = QFileInfo(cachePathOf("a")).fileName();
    // Made before the descriptors run short, since it needs one of its own.
    const OpensIn opens(cacheFolder());
    // Every descriptor but one is taken: the cache's folder opens, and its entry does not.
    const int firstFree = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    ASSERT_GE(firstFree, 0);
    ::close(firstFree);
    rlimit limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &limit), 0);
    // The limit is one above the highest number allowed, and the kernel hands out the lowest free
    // one. If 12 is free, the limit is 13: the folder gets 12, and opening the entry fails.
    const rlimit fewer{.rlim_cur = rlim_t(firstFree) + 1, .rlim_max = limit.rlim_max};
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &fewer), 0);
    // The result is only stored here and checked once the old limit is back, because a failing
    // check might itself need a descriptor.
    const std::optional<DataCacheItem> meanwhile = cache.getItem("a");
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &limit), 0);
    EXPECT_FALSE(meanwhile);
    EXPECT_EQ(opens.take(), QStringList{""}) << "the folder opened, and the entry did not";
    EXPECT_EQ(cache.getItem("a"), item);
    EXPECT_EQ(opens.take(), (QStringList{"", entry}));

    // A lease on the entry refuses its opening alone, and the refused opening begins to break it. The signal that
    // would tell the holder so is ignored.
    const QByteArray path = QFile::encodeName(cachePathOf("a"));
    const int holder = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(holder, 0);
    const auto signalled = std::signal(SIGIO, SIG_IGN);
    // Runs even if a failed ASSERT leaves the test early, so neither the lease nor the ignored
    // signal carries over into later tests.
    const auto restore = qScopeGuard([&] {
        ::fcntl(holder, F_SETLEASE, F_UNLCK);
        ::close(holder);
        std::signal(SIGIO, signalled);
    });
    // A write lease is granted only while nobody else has the file open, so this would fail if the
    // cache had kept the entry open.
    ASSERT_EQ(::fcntl(holder, F_SETLEASE, F_WRLCK), 0);
    opens.take(); // The holder's own.
    EXPECT_FALSE(cache.getItem("a"));
    // A reader's attempt to open the file asks the holder to step down to a read lease, and
    // F_GETLEASE reports that target. F_WRLCK would mean that no attempt was made.
    EXPECT_EQ(::fcntl(holder, F_GETLEASE), F_RDLCK) << "nothing tried to open the entry";
    EXPECT_EQ(opens.take(), QStringList{""});
    ::fcntl(holder, F_SETLEASE, F_UNLCK);
    EXPECT_EQ(cache.getItem("a"), item);
}

TEST_F(ImageDownloadTest, ReadsNoMoreOfAnEntryThanAnItemMayHoldThoughItGrowsOnceItsSizeIsTaken)
{
    const DataCache small = DataCache::open({.item = 1000}).value();
    // At 900 bytes the entry is within the limit when its size is taken, so a check of the size
    // alone would let it through.
    small.setItem({QByteArray(900, 'p'), QDateTime::currentDateTime().addDays(1)}, "a");
    const GrowsOnFirstRead growing(cachePathOf("a"), off_t(64) << 20); // Of nothing, which takes no room on disk.
    if (!growing.isWatching())
        GTEST_SKIP() << "Only a privileged process may hold the reads of a file";

    // The count is for this thread only, so the listener's reads stay out of it; getItem does its
    // reading on the calling thread.
    const qint64 before = bytesReadByThisThread();
    ASSERT_GE(before, 0);
    EXPECT_FALSE(small.getItem("a"));
    const qint64 read = bytesReadByThisThread() - before;
    // Had the file not grown, a small count would prove nothing.
    EXPECT_TRUE(growing.hasGrown());
    // An item of 1,000 bytes takes some 64 more in its file, and one more byte tells it is too long; the count's own
    // reading adds some hundred.
    EXPECT_LT(read, 2048) << "read " << read << " bytes";
    EXPECT_TRUE(isGone(cachePathOf("a"))) << "a file that has become too long is damaged";
}

TEST_F(ImageDownloadTest, PutsARealFolderInPlaceOfALinkAndLeavesWhereItPointedAlone)
{
    const QTemporaryDir other;
    QFile file(other.filePath("own"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("the user's own");
    file.close();
    const int otherMode = modeOf(other.path());
    // The folder is replaced before a second cache is opened, so opening has to deal with the
    // link.
    ASSERT_TRUE(QDir(cacheFolder()).removeRecursively());
    ASSERT_TRUE(QFile::link(other.path(), cacheFolder()));

    const DataCache small = DataCache::open({.item = 1000, .total = 10}).value();
    small.setItem({"picture", QDateTime::currentDateTime()}, "a");
    EXPECT_FALSE(QFileInfo(cacheFolder()).isSymLink());
    EXPECT_EQ(modeOf(cacheFolder()), 0700);
    EXPECT_EQ(modeOf(other.path()), otherMode);
    EXPECT_EQ(QDir(other.path()).entryList(QDir::Files), QStringList{"own"});

    // A link that takes the folder's place later is not followed either.
    ASSERT_TRUE(QDir(cacheFolder()).removeRecursively());
    ASSERT_TRUE(QFile::link(other.path(), cacheFolder()));
    // The small cache was opened while the folder was real, so each call has to check the folder
    // anew. Were the link followed, "b" would appear beside "own", or removeAll would delete
    // "own".
    small.setItem({"picture", QDateTime::currentDateTime()}, "b");
    small.removeAll();
    EXPECT_FALSE(small.getItem("own"));
    EXPECT_EQ(QDir(other.path()).entryList(QDir::Files), QStringList{"own"});
    // Takes the link away and has a real folder made again, for the fixture's removeAll and for
    // the tests that follow.
    ASSERT_TRUE(QFile::remove(cacheFolder()));
    ASSERT_TRUE(DataCache::open());
}

TEST_F(ImageDownloadTest, RefusesAPictureLargerThanItsLimitAndKeepsNothingOfIt)
{
    using Kind = sandbox::Flood::Kind;
    const std::string png = pngOfWidth(3).toStdString();
    const size_t limit = maximumPictureSize;
    // A body at the limit is still accepted, and the bytes that pad it do not keep the picture
    // from being decoded.
    sandbox.script({.pathSuffix = "/padded",
                    .answer = sandbox::Answer{200, png},
                    .flood = sandbox::Flood{Kind::DeclaredBody, limit}});
    EXPECT_EQ(valueOf(fetch("padded")).width(), 3);

    // Only the first kind announces its length. For the other two the size shows only as the bytes
    // arrive, so they have to be counted on the way.
    for (const Kind kind : {Kind::DeclaredBody, Kind::ChunkedBody, Kind::BodyUntilClose}) {
        sandbox.script(
            {.pathSuffix = "/huge", .answer = sandbox::Answer{200, png}, .flood = sandbox::Flood{kind, 8 * limit}});
        const Error error = errorOf(fetch("huge"));
        ASSERT_TRUE(error.as<TransportError>()) << int(kind);
        EXPECT_EQ(error.as<TransportError>()->code, TransportError::Code::tooLarge);
        EXPECT_FALSE(cache.getItem(addressOf("huge")));
    }
}

TEST_F(ImageDownloadTest, KeepsThePictureWholeAndDecodesItForEachRequestOrRefusesIt)
{
    const auto png = [](QSize size, QImage::Format format = QImage::Format_RGB32) {
        QImage picture(size, format);
        picture.fill(Qt::red);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "png");
        return buffer.data();
    };
    serve("a", {200, png({400, 200}).toStdString()});
    // Filling gives the whole box of 100 by 100. Fitting whole scales 400 by 200 down to a
    // quarter, 100 by 50. Both come from one download, because the cache keeps the original bytes
    // and not a scaled picture.
    EXPECT_EQ(valueOf(fetch("a", {{100, 100}, PictureBox::Fit::fill})).size(), QSize(100, 100));
    EXPECT_EQ(valueOf(fetch("a", {{100, 100}, PictureBox::Fit::whole})).size(), QSize(100, 50));
    EXPECT_EQ(cache.getItem(addressOf("a"))->data, png({400, 200}));

    // Refused as a page would be, and not kept: one of grey is decoded whole, and would hold more than a decoding may.
    serve("huge", {200, png({4096, 2048}, QImage::Format_Grayscale8).toStdString()});
    EXPECT_TRUE(errorOf(fetch("huge")).is(ImageDownloadServiceError::incorrectData));
    EXPECT_FALSE(cache.getItem(addressOf("huge")));
    EXPECT_EQ(requestCount(), 2);
}

TEST_F(ImageDownloadTest, FollowsRedirectsToWebAddressesAndTrustsOnlyTheIdentityService)
{
    // The location is relative, so it leads to "a" beside "moved", on the same server.
    serve("moved", {302, "", {{"Location", "a"}}});
    EXPECT_FALSE(valueOf(fetch("moved")).isNull());

    using Code = TransportError::Code;
    // In turn: a scheme that is not for the web, an address that redirects to itself until the
    // service gives up, and a host name other than the configured one.
    const std::pair<std::string, Code> cases[] = {
        {"file:///etc/passwd", Code::invalidRequest},
        {"bad", Code::connectionFailed},
        // The handler would trust this certificate, had it been asked.
        {"https://localhost:" + std::to_string(sandbox.port()) + "/images/a", Code::untrustedServer},
    };
    for (const auto& [location, code] : cases) {
        // Removes what is left of the hundred answers from the round before, which could otherwise
        // answer in place of the new location.
        sandbox.clearScripts();
        serve("bad", {307, "", {{"Location", location}}}, 100);
        const Error error = errorOf(fetch("bad"));
        ASSERT_TRUE(error.as<TransportError>()) << location;
        EXPECT_EQ(error.as<TransportError>()->code, code) << location;
    }

    // A vector drawing is an image too, but not among those the service accepts.
    serve("drawing", {200, R"(<svg xmlns="http://www.w3.org/2000/svg" width="9" height="9"/>)"});
    EXPECT_TRUE(errorOf(fetch("drawing")).is(ImageDownloadServiceError::incorrectData));
}

TEST_F(ImageDownloadTest, LeavesTheCallsTheirConnectionOnEachRequestOfAPicture)
{
    const auto call = [&] {
        return rest::send({.url = "https://" + config.host + "/api/varur/v1/unix-time",
                           .challengeHandler = config.authenticationChallengeHandler});
    };
    // Opens the calls' connection and leaves it idle, ready to be reused by whatever counts as a
    // call.
    valueOf(call());
    serve("moved", {302, "", {{"Location", "held"}}});
    // Holding the redirect's target keeps the picture under way while the second call is made.
    const auto held = sandbox.script({.pathSuffix = "/held", .hold = true});
    const Promise<QImage> picture = fetch("moved");
    ASSERT_TRUE(waitUntil([&] { return sandbox.wasReached(held); }));
    valueOf(call());
    sandbox.release(held);
    EXPECT_FALSE(valueOf(picture).isNull());

    // Were a picture's request, or its redirect's, taken for a call, it would take the calls' idle connection.
    std::set<int> calls;
    std::map<std::string, int> pictures;
    for (const sandbox::Request& request : sandbox.requests()) {
        if (request.target.starts_with("/images/"))
            pictures[request.target] = request.connection;
        else
            calls.insert(request.connection);
    }
    // Both calls went over one connection, so it was free for the second although the picture was
    // still loading.
    ASSERT_EQ(calls.size(), 1U);
    EXPECT_EQ(pictures.size(), 2U);
    for (const auto& [target, connection] : pictures)
        EXPECT_NE(connection, *calls.begin()) << target;
}

TEST_F(ImageDownloadTest, LogsEachDownloadWithoutCookiesWhenAskedTo)
{
    LogRecorder log;
    // Logging is off by default, and this download must leave no entry.
    valueOf(fetch("quiet"));
    EXPECT_TRUE(log.take().filter("GET").isEmpty());

    config.loggingEnabled = true;
    service = ImageDownloadServiceFactory::makeService(config);
    serve("a", {200, pngOfWidth(1).toStdString(), {{"Set-Cookie", "id=secret"}, {"Set-Cookie", "other=secret"}}});
    valueOf(fetch("a"));
    // The second fetch needs no download, so one entry is expected for the two.
    valueOf(fetch("a"));
    const QStringList entries = log.take().filter("GET");
    ASSERT_EQ(entries.size(), 1);
    EXPECT_TRUE(entries[0].startsWith("GET: " + addressOf("a") + "\nResponse: 200 "));
    EXPECT_TRUE(entries[0].endsWith(QString("\nData:\n%1 bytes").arg(pngOfWidth(1).size())));
    EXPECT_FALSE(entries[0].contains("secret"));

    // Of a long text, the start and the size; of an answer too large, neither.
    const std::string text = std::string(1023, 't') + "ё" + std::string(3 << 20, 'u');
    serve("text", {200, text});
    // The error itself does not matter here; waiting for it ensures that the download is over
    // before the log is read.
    errorOf(fetch("text"));
    sandbox.script({.pathSuffix = "/flood",
                    .answer = sandbox::Answer{200, "start of a body"},
                    .flood = sandbox::Flood{sandbox::Flood::Kind::ChunkedBody, 2 * maximumPictureSize}});
    errorOf(fetch("flood"));
    const QStringList long_ = log.take().filter("GET");
    ASSERT_EQ(long_.size(), 2);
    EXPECT_TRUE(long_[0].endsWith(QString("\nData:\n%1\n(%2 bytes in all)").arg(QString(1023, 't')).arg(text.size())));
    EXPECT_TRUE(long_[1].contains("too large"));
    EXPECT_FALSE(long_[1].contains("start of a body"));
    // Bounds the whole entry, so that no other part of the flood can have slipped into the log.
    EXPECT_LT(long_[1].size(), 1000);
}

} // namespace
} // namespace quorvex::test
