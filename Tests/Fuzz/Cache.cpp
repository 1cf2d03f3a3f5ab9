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
    if (!item)
        return;
    require(item->expires.isValid(), "an item has an end");
    files.setItem(*item, "key");
    const std::optional<DataCacheItem> again = files.getItem("key");
    // The file holds seconds as a double, which cannot tell the milliseconds of the farthest dates apart.
    require(again && again->data == item->data && qAbs(again->expires.secsTo(item->expires)) <= 1,
            "an item comes back as it was stored");
}

} // namespace quorvex::fuzz
