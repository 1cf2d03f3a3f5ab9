#pragma once

// JSON for tables of cases. It is written with single quotes, which need no escaping.

#include "Models/Json.h"

#include <QJsonDocument>

#include <stdexcept>

namespace quorvex::test {

inline QByteArray jsonBytes(QString text)
{
    return text.replace('\'', '"').toUtf8();
}

/// Throws if `text` is no object, so that a slip in a table cannot pass for a refusal.
inline QJsonObject jsonObject(const QString& text)
{
    if (const auto object = parseJsonObject(jsonBytes(text)))
        return *object;
    throw std::invalid_argument("No JSON object: " + text.toStdString());
}

/// Compact and with sorted keys, so that equal objects have equal texts.
inline QString jsonText(const QJsonObject& object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)).replace('"', '\'');
}

/// What is kept of `json` when it is read as a `T`, written out again; or "refused".
template <class T>
QString reread(const QJsonObject& json)
{
    const std::optional<T> value = tryReadJson<T>(json);
    return value ? jsonText(writeJson(*value).toObject()) : "refused";
}

} // namespace quorvex::test
