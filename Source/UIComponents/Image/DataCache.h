#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

namespace quorvex {

struct DataCacheItem {
    QByteArray data;
    QDateTime expires; ///< From then on the item is stale.

    bool operator==(const DataCacheItem&) const = default;
};

/// The largest picture that is downloaded, and so the largest item that the cache keeps.
inline constexpr qint64 maximumPictureSize = qint64(8) << 20;

/// The bytes that the cache keeps, of one item and of all.
struct DataCacheLimits {
    qint64 item = maximumPictureSize;
    qint64 total = qint64(64) << 20;
};

/// Downloaded bytes on disk, one file for each key, which only the user may read. It reports no failure.
/// Any number of threads and caches may work on one directory; each keeps to its own limits.
/// It follows no link, neither as its folder nor in it, and reads, writes and deletes regular files only.
class DataCache {
public:
    /// The cache in the user's caches directory. Absent if its directory cannot be made. A link in the directory's
    /// place is replaced by a directory.
    [[nodiscard]] static std::optional<DataCache> open(DataCacheLimits limits = {});

    /// The item, stale or not, which counts as used. A damaged file is a miss, and is deleted; so is one larger than
    /// an item may be, unread, and whatever is no regular file of its own, such as a link or another name of a file
    /// elsewhere, which goes itself. A file that cannot be opened or read just now is a miss, and stays. It reads no
    /// more than an item may hold, whatever size a file claims.
    [[nodiscard]] std::optional<DataCacheItem> getItem(const QString& key) const;
    /// Keeps the item unless it passes the limit of one, and then drops the least recently used until all fit.
    void setItem(const DataCacheItem& item, const QString& key) const;
    void removeItem(const QString& key) const;
    void removeAll() const;

private:
    DataCache(QString directory, DataCacheLimits limits);

    void dropLeastRecentlyUsed(int folder) const;

    QString m_directory;
    DataCacheLimits m_limits;
};

} // namespace quorvex
