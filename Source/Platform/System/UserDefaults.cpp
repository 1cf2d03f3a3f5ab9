#include "Platform/System/UserDefaults.h"

#include <QSettings>

namespace quorvex {

std::optional<QString> UserDefaults::string(const QString& key)
{
    const QSettings settings;
    return settings.contains(key) ? std::optional(settings.value(key).toString()) : std::nullopt;
}

void UserDefaults::set(const QString& key, const QString& value)
{
    // A null text would be written as no value at all.
    QSettings().setValue(key, value.isNull() ? QString("") : value);
}

} // namespace quorvex
