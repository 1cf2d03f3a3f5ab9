#include "Models/Json.h"

#include <cmath>

namespace quorvex {

QString describeError(const JsonError& error)
{
    constexpr std::array reasons{"a required key is missing", "a required value is null", "a value has the wrong type",
                                 "a value is not valid"};
    const QString where = error.keyPath.isEmpty() ? QString() : " at " + error.keyPath;
    return "Unreadable JSON" + where + ": " + reasons.at(static_cast<std::size_t>(error.reason));
}

QString joinKeyPath(const QString& step, const QString& path)
{
    if (path.isEmpty())
        return step;
    return path.startsWith('[') ? step + path : step + '.' + path;
}

void expectJsonType(const JsonNode& json, JsonNode::Kind kind)
{
    if (json.isAbsent())
        throw JsonError::keyNotFound;
    if (json.isNull())
        throw JsonError::valueNotFound;
    if (json.kind() != kind)
        throw JsonError::typeMismatch;
}

JsonCoder::JsonCoder(const JsonNode& json)
    : m_read(json)
    , m_isReading(true)
{
    expectJsonType(json, JsonNode::Kind::object);
}

void readJson(const JsonNode& json, bool& value)
{
    expectJsonType(json, JsonNode::Kind::boolean);
    value = json.toBool();
}

void readJson(const JsonNode& json, qint64& value)
{
    expectJsonType(json, JsonNode::Kind::number);
    const std::optional<qint64> whole = json.toInteger();
    if (!whole)
        throw JsonError::dataCorrupted;
    value = *whole;
}

void readJson(const JsonNode& json, quint64& value)
{
    expectJsonType(json, JsonNode::Kind::number);
    const double number = json.toDouble();
    if (number < 0 || number >= 0x1p64 || number != std::trunc(number))
        throw JsonError::dataCorrupted;
    // Exact while it fits a signed integer.
    const std::optional<qint64> exact = json.toInteger();
    value = exact && *exact >= 0 ? static_cast<quint64>(*exact) : static_cast<quint64>(number);
}

void readJson(const JsonNode& json, QString& value)
{
    expectJsonType(json, JsonNode::Kind::string);
    value = json.toString();
}

void readJson(const JsonNode& json, QUrl& value)
{
    expectJsonType(json, JsonNode::Kind::string);
    value = QUrl(json.toString(), QUrl::StrictMode);
    if (!value.isValid() || value.isRelative())
        throw JsonError::dataCorrupted;
}

void readJson(const JsonNode& json, QDateTime& value)
{
    expectJsonType(json, JsonNode::Kind::string);
    value = DateParser::parse(json.toString());
}

void readJson(const JsonNode& json, QJsonObject& value)
{
    expectJsonType(json, JsonNode::Kind::object);
    value = json.toObject();
}

void readJson(const JsonNode& json, OauthServiceProvider& value)
{
    expectJsonType(json, JsonNode::Kind::string);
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
