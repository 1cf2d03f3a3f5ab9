#include "UIComponents/Image/DataCache.h"

#include <QCborMap>
#include <QCryptographicHash>
#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTimeZone>

#include <cmath>

namespace quorvex {
namespace {

constexpr QLatin1String dataKey("data");
constexpr QLatin1String expiresKey("expires");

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

} // namespace

DataCache::DataCache(QString directory)
    : m_directory(std::move(directory))
{
}

std::optional<DataCache> DataCache::open()
{
    const QString caches = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    const QString directory = caches + "/ru.zel.auth.DownloadedDataCache";
    if (caches.isEmpty() || !QDir().mkpath(directory))
        return std::nullopt;
    return DataCache(directory);
}

std::optional<DataCacheItem> DataCache::getItem(const QString& key) const
{
    QFile file(pathOf(key));
    if (!file.exists())
        return std::nullopt;
    auto item = file.open(QIODevice::ReadOnly) ? unarchive(file.readAll()) : std::nullopt;
    if (!item)
        file.remove();
    return item;
}

void DataCache::setItem(const DataCacheItem& item, const QString& key) const
{
    QSaveFile file(pathOf(key));
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(archive(item));
    file.commit();
}

void DataCache::removeItem(const QString& key) const
{
    QFile::remove(pathOf(key));
}

void DataCache::removeAll() const
{
    QDir directory(m_directory);
    for (const QString& name : directory.entryList(QDir::Files))
        directory.remove(name);
}

QString DataCache::pathOf(const QString& key) const
{
    return m_directory + '/' + cacheFileName(key);
}

} // namespace quorvex
