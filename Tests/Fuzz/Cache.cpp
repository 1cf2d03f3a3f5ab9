#include "Fuzz/Targets.h"
#include "UIComponents/Image/DataCache.h"

#include <QDirIterator>
#include <QStandardPaths>

namespace quorvex::fuzz {

/// The input takes the place of the cache's only file.
void cache(const QByteArray& input)
{
    const DataCache files = DataCache::open().value();
    static const QString path = [&] {
        files.setItem({"picture", QDateTime::currentDateTimeUtc()}, "key");
        const QString caches = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
        return QDirIterator(caches, QDir::Files, QDirIterator::Subdirectories).next();
    }();

    QFile file(path);
    require(file.open(QIODevice::WriteOnly) && file.write(input) == input.size(), "the file can be planted");
    file.close();
    const std::optional<DataCacheItem> item = files.getItem("key");
    require(item.has_value() == file.exists(), "a damaged file is deleted, and no other");
    require(!item || item->expires.isValid(), "an item has an end");
}

} // namespace quorvex::fuzz
