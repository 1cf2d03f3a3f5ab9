#include "UIComponents/Image/DataCache.h"

#include "Platform/System/BoundedRead.h"

#include <QCborMap>
#include <QCryptographicHash>
#include <QDir>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTimeZone>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <tuple>

namespace quorvex {
namespace {

constexpr QLatin1String dataKey("data");
constexpr QLatin1String expiresKey("expires");

/// What a file holds besides the item's data.
constexpr qint64 archiveOverhead = 64;

QByteArray archive(const DataCacheItem& item)
{
    const double seconds = static_cast<double>(item.expires.toMSecsSinceEpoch()) / 1000;
    return QCborMap{{dataKey, item.data}, {expiresKey, seconds}}.toCborValue().toCbor();
}

std::optional<DataCacheItem> unarchive(const QByteArray& bytes)
{
    constexpr double mostSeconds = 1e15; // More would overflow as milliseconds.
    QCborParserError parsing;
    const QCborValue root = QCborValue::fromCbor(bytes, &parsing);
    const double seconds = root[expiresKey].toDouble(NAN);
    if (parsing.error != QCborError::NoError || !root[dataKey].isByteArray() || !(std::abs(seconds) < mostSeconds))
        return std::nullopt;
    return DataCacheItem{root[dataKey].toByteArray(),
                         QDateTime::fromMSecsSinceEpoch(std::llround(seconds * 1000), QTimeZone::utc())};
}

QString cacheFileName(const QString& key)
{
    return QString::fromLatin1(QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256).toHex());
}

/// A file descriptor, closed with its owner.
class Descriptor {
public:
    explicit Descriptor(int descriptor)
        : m_descriptor(descriptor)
    {
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
    }

    [[nodiscard]] int get() const { return m_descriptor; }
    explicit operator bool() const { return m_descriptor >= 0; }

private:
    int m_descriptor;
};

/// The folder itself, never what a link in its place points to.
Descriptor openFolder(const QString& path)
{
    return Descriptor(::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

/// Ensures that a real folder, only the user's, stands at `path`. One that a link stands in for is never used: the
/// link goes, and a folder takes its place.
bool makePrivateFolder(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    if (::lstat(name.constData(), &status) == 0 && S_ISLNK(status.st_mode))
        ::unlink(name.constData());
    if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    // A folder from before the pictures were kept private becomes private too.
    const Descriptor folder = openFolder(path);
    return folder && ::fchmod(folder.get(), 0700) == 0;
}

/// Whether an entry is none that the cache could have made, and so goes: anything but a regular file with no other
/// name, such as a link, a pipe or a second name of a file elsewhere, and a file larger than an item may be.
bool isForeign(const struct stat& status, qint64 limit)
{
    return !S_ISREG(status.st_mode) || status.st_nlink != 1 || status.st_size > limit;
}

struct Entry {
    QByteArray name;
    qint64 size;
    timespec usedAt;
};

/// The regular files in the folder; links, and whatever else may lie there, are left out.
std::vector<Entry> regularFilesIn(int folder)
{
    std::vector<Entry> entries;
    const int copy = ::dup(folder); // The listing closes it.
    DIR* listing = copy >= 0 ? ::fdopendir(copy) : nullptr;
    if (!listing) {
        if (copy >= 0)
            ::close(copy);
        return entries;
    }
    while (const dirent* next = ::readdir(listing)) {
        struct stat status {};
        if (::fstatat(folder, next->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(status.st_mode))
            entries.push_back({next->d_name, status.st_size, status.st_mtim});
    }
    ::closedir(listing);
    return entries;
}

} // namespace

DataCache::DataCache(QString directory, DataCacheLimits limits)
    : m_directory(std::move(directory))
    , m_limits(limits)
{
}

std::optional<DataCache> DataCache::open(DataCacheLimits limits)
{
    const QString caches = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    const QString directory = caches + "/ru.zel.auth.DownloadedDataCache";
    if (caches.isEmpty() || !QDir().mkpath(caches) || !makePrivateFolder(directory))
        return std::nullopt;
    return DataCache(directory, limits);
}

std::optional<DataCacheItem> DataCache::getItem(const QString& key) const
{
    const Descriptor folder = openFolder(m_directory);
    const QByteArray name = QFile::encodeName(cacheFileName(key));
    if (!folder)
        return std::nullopt;
    const qint64 limit = m_limits.item + archiveOverhead;
    const auto remove = [&]() -> std::optional<DataCacheItem> {
        // Whatever stands there goes itself; never what a link points to, nor another name of the same file.
        ::unlinkat(folder.get(), name.constData(), 0);
        return std::nullopt;
    };
    // Not blocking, so that a pipe in its place cannot hold the reader up.
    const Descriptor file(::openat(folder.get(), name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (!file) {
        // A link is not opened; too many open files, say, are no fault of the entry's.
        const bool isThere =
            errno != ENOENT && ::fstatat(folder.get(), name.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0;
        return isThere && isForeign(status, limit) ? remove() : std::nullopt;
    }
    if (::fstat(file.get(), &status) != 0)
        return std::nullopt;
    if (isForeign(status, limit))
        return remove();
    const std::optional<QByteArray> bytes = readAtMost(file.get(), limit);
    if (!bytes)
        return std::nullopt;
    // Too long by now, or damaged.
    auto item = bytes->size() <= limit ? unarchive(*bytes) : std::nullopt;
    if (!item)
        return remove();
    const timespec times[2] = {{.tv_sec = 0, .tv_nsec = UTIME_OMIT}, {.tv_sec = 0, .tv_nsec = UTIME_NOW}};
    ::futimens(file.get(), times);
    return item;
}

void DataCache::setItem(const DataCacheItem& item, const QString& key) const
{
    const Descriptor folder = openFolder(m_directory);
    if (item.data.size() > m_limits.item || !folder)
        return;
    // Written aside and then renamed, which replaces whatever stood at the name, a link included, and follows none.
    const QByteArray name = QFile::encodeName(cacheFileName(key));
    const QByteArray aside = name + '.' + QByteArray::number(QRandomGenerator::global()->generate64(), 16);
    const QByteArray bytes = archive(item);
    bool isWritten = false;
    {
        const Descriptor file(
            ::openat(folder.get(), aside.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        isWritten = file && ::write(file.get(), bytes.constData(), bytes.size()) == bytes.size();
    }
    if (isWritten && ::renameat(folder.get(), aside.constData(), folder.get(), name.constData()) == 0)
        return dropLeastRecentlyUsed(folder.get());
    ::unlinkat(folder.get(), aside.constData(), 0);
}

void DataCache::dropLeastRecentlyUsed(int folder) const
{
    std::vector<Entry> entries = regularFilesIn(folder);
    // Newest first: a file's time is its last use.
    std::ranges::sort(entries, [](const Entry& a, const Entry& b) {
        return std::tie(a.usedAt.tv_sec, a.usedAt.tv_nsec) > std::tie(b.usedAt.tv_sec, b.usedAt.tv_nsec);
    });
    qint64 kept = 0;
    for (const Entry& entry : entries) {
        kept += entry.size;
        if (kept > m_limits.total)
            ::unlinkat(folder, entry.name.constData(), 0);
    }
}

void DataCache::removeItem(const QString& key) const
{
    if (const Descriptor folder = openFolder(m_directory))
        ::unlinkat(folder.get(), QFile::encodeName(cacheFileName(key)).constData(), 0);
}

void DataCache::removeAll() const
{
    const Descriptor folder = openFolder(m_directory);
    if (!folder)
        return;
    for (const Entry& entry : regularFilesIn(folder.get()))
        ::unlinkat(folder.get(), entry.name.constData(), 0);
}

} // namespace quorvex
