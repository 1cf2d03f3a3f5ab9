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

/// What a file holds besides the item's data.
constexpr qint64 archiveOverhead = 64;

constexpr auto privateFolder = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
constexpr auto privateFile = QFile::ReadOwner | QFile::WriteOwner;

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

DataCache::DataCache(QString directory, DataCacheLimits limits)
    : m_directory(std::move(directory))
    , m_limits(limits)
{
}

std::optional<DataCache> DataCache::open(DataCacheLimits limits)
{
    const QString caches = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    const QString directory = caches + "/ru.zel.auth.DownloadedDataCache";
    // The pictures are the user's own; a folder from before they were kept private becomes private too.
    if (caches.isEmpty() || !QDir().mkpath(directory) || !QFile::setPermissions(directory, privateFolder))
        return std::nullopt;
    return DataCache(directory, limits);
}

std::optional<DataCacheItem> DataCache::getItem(const QString& key) const
{
    QFile file(pathOf(key));
    if (!file.exists())
        return std::nullopt;
    const bool isReadable = file.size() <= m_limits.item + archiveOverhead && file.open(QIODevice::ReadOnly);
    auto item = isReadable ? unarchive(file.readAll()) : std::nullopt;
    if (!item)
        file.remove();
    else
        file.setFileTime(QDateTime::currentDateTimeUtc(), QFileDevice::FileModificationTime);
    return item;
}

void DataCache::setItem(const DataCacheItem& item, const QString& key) const
{
    if (item.data.size() > m_limits.item)
        return;
    QSaveFile file(pathOf(key));
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(privateFile))
        return;
    file.write(archive(item));
    if (file.commit())
        dropLeastRecentlyUsed();
}

void DataCache::dropLeastRecentlyUsed() const
{
    qint64 kept = 0;
    // Newest first: a file's time is its last use.
    for (const QFileInfo& file : QDir(m_directory).entryInfoList(QDir::Files, QDir::Time)) {
        kept += file.size();
        if (kept > m_limits.total)
            QFile::remove(file.filePath());
    }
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
