/*
 * Converts single JSON values to C++ values and back. The readers let `expectJsonType` sort out
 * missing, null and wrongly typed input first, then check range or form where the type alone does
 * not settle it. Errors start here with an empty key path, which `readUnder` extends through
 * `joinKeyPath` as they pass outwards.
 */
#include "Models/Json.h"

#include <QJsonDocument>

#include <cmath>

namespace quorvex {

QString describeError(const JsonError& error)
{
    // Indexed by the number of `JsonError::Reason`, so both orders must match.
    constexpr std::array reasons{"a required key is missing", "a required value is null", "a value has the wrong type",
                                 "a value is not valid"};
    const QString where = error.keyPath.isEmpty() ? QString() : " at " + error.keyPath;
    return "Unreadable JSON" + where + ": " + reasons.at(static_cast<std::size_t>(error.reason));
}

QString joinKeyPath(const QString& step, const QString& path)
{
    if (path.isEmpty())
        return step;
    // Paths grow from the inside out: "uid" under "[2]" gives "[2].uid", and that under "accounts"
    // gives "accounts[2].uid".
    return path.startsWith('[') ? step + path : step + '.' + path;
}

std::optional<QJsonObject> parseJsonObject(const QByteArray& text)
{
    const QJsonDocument document = QJsonDocument::fromJson(text);
    return document.isObject() ? std::optional(document.object()) : std::nullopt;
}

void expectJsonType(const QJsonValue& json, QJsonValue::Type type)
{
    const QJsonValue::Type found = json.type();
    if (found == type)
        return;
    // Looking up an absent key in a `QJsonObject` yields Undefined, which is how a missing key
    // gets here.
    if (found == QJsonValue::Undefined)
        throw JsonError::keyNotFound;
    if (found == QJsonValue::Null)
        throw JsonError::valueNotFound;
    throw JsonError::typeMismatch;
}

JsonCoder::JsonCoder(const QJsonValue& json)
    : m_isReading(true)
{
    readJson(json, m_object);
}

void readJson(const QJsonValue& json, bool& value)
{
    expectJsonType(json, QJsonValue::Bool);
    value = json.toBool();
}

void readJson(const QJsonValue& json, qint64& value)
{
    expectJsonType(json, QJsonValue::Double);
    // Qt gives the fallback for a fraction or a number out of range; two different fallbacks expose it.
    value = json.toInteger(0);
    // For 1.5 the calls give 0 and 1, which differ; a real 0 gives 0 twice.
    if (value != json.toInteger(1))
        throw JsonError::dataCorrupted;
}

void readJson(const QJsonValue& json, quint64& value)
{
    expectJsonType(json, QJsonValue::Double);
    const double number = json.toDouble();
    // The bounds come before the casts below, since converting a double outside the target's range
    // is undefined.
    if (number < 0 || number >= 0x1p64 || number != std::trunc(number))
        throw JsonError::dataCorrupted;
    // Qt keeps a number exactly only while it fits a signed integer.
    const qint64 exact = json.toInteger(-1);
    // Negative numbers were refused above, so -1 can only mean 2^63 or more, where the double is
    // used instead.
    value = exact >= 0 ? static_cast<quint64>(exact) : static_cast<quint64>(number);
}

void readJson(const QJsonValue& json, QString& value)
{
    expectJsonType(json, QJsonValue::String);
    value = json.toString();
}

void readJson(const QJsonValue& json, QUrl& value)
{
    expectJsonType(json, QJsonValue::String);
    value = QUrl(json.toString(), QUrl::StrictMode);
    // Text such as "/path" is a valid URL but a relative one, so it is refused too.
    if (!value.isValid() || value.isRelative())
        throw JsonError::dataCorrupted;
}

void readJson(const QJsonValue& json, QDateTime& value)
{
    expectJsonType(json, QJsonValue::String);
    value = DateParser::parse(json.toString());
}

void readJson(const QJsonValue& json, QJsonObject& value)
{
    expectJsonType(json, QJsonValue::Object);
    value = json.toObject();
}

void readJson(const QJsonValue& json, OauthServiceProvider& value)
{
    expectJsonType(json, QJsonValue::String);
    // An unfamiliar provider name is accepted as `unknown`, while a value that is not a string
    // still throws.
    value = fromRawValue<OauthServiceProvider>(json.toString()).value_or(OauthServiceProvider::unknown);
}

QJsonValue writeJson(quint64 value)
{
    return static_cast<double>(value);
}

QJsonValue writeJson(const QUrl& value)
{
    return value.toString(QUrl::FullyEncoded);
}

QJsonValue writeJson(const QDateTime& value)
{
    return DateParser::string(value);
}

} // namespace quorvex
