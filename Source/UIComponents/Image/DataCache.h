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

/// Downloaded bytes on disk, one file for each key. It evicts nothing and reports no failure.
/// Any number of threads and caches may work on one directory.
class DataCache {
public:
    /// The cache in the user's caches directory. Absent if its directory cannot be made.
    [[nodiscard]] static std::optional<DataCache> open();

    /// The item, stale or not. A damaged file is a miss, and is deleted.
    [[nodiscard]] std::optional<DataCacheItem> getItem(const QString& key) const;
    void setItem(const DataCacheItem& item, const QString& key) const;
    void removeItem(const QString& key) const;
    void removeAll() const;

private:
    explicit DataCache(QString directory);

    [[nodiscard]] QString pathOf(const QString& key) const;

    QString m_directory;
};

} // namespace quorvex
