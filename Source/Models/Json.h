#pragma once

// Strict JSON coding. A type lists its keys once, in a function `codeJson(JsonCoder&, T&)` beside it, and that list
// serves for both reading and writing.

#include "Models/DateParser.h"

#include <Quorvex/Error.h>
#include <Quorvex/OauthServiceProvider.h>
#include <Quorvex/RawValue.h>

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QUrl>

#include <optional>
#include <variant>
#include <vector>

namespace quorvex {

/// Thrown by reading. It names the keys on the way to the fault, and never holds any of the JSON's values, which may be
/// secrets.
struct JsonError {
    enum class Reason { keyNotFound, valueNotFound, typeMismatch, dataCorrupted };

    Reason reason;
    /// From the top, as in "process.accounts[2].uid": our own key names and positions. Empty for the top itself.
    QString keyPath;

    static const JsonError keyNotFound, valueNotFound, typeMismatch, dataCorrupted;

    /// The path only tells where.
    bool operator==(const JsonError& other) const { return reason == other.reason; }
};

inline const JsonError JsonError::keyNotFound{Reason::keyNotFound};
inline const JsonError JsonError::valueNotFound{Reason::valueNotFound};
inline const JsonError JsonError::typeMismatch{Reason::typeMismatch};
inline const JsonError JsonError::dataCorrupted{Reason::dataCorrupted};

QString describeError(const JsonError& error);

/// `step` ("key" or "[2]") and then `path`.
[[nodiscard]] QString joinKeyPath(const QString& step, const QString& path);

/// Calls `read`, and says of what it throws that it lies under `key` (a name, or a position in an array).
template <class Key, class Read>
void readUnder(const Key& key, Read&& read)
{
    const auto under = [&key](QString& path) {
        if constexpr (std::is_integral_v<Key>)
            path = joinKeyPath('[' + QString::number(key) + ']', path);
        else
            path = joinKeyPath(QLatin1String(key), path);
    };
    try {
        read();
    } catch (JsonError& error) {
        under(error.keyPath);
        throw;
    } catch (DateParserError& error) {
        under(error.keyPath);
        throw;
    }
}

/// The top-level object of `text`, if it is JSON and has one.
[[nodiscard]] std::optional<QJsonObject> parseJsonObject(const QByteArray& text);

/// Throws `JsonError` unless `json` is of `type`.
void expectJsonType(const QJsonValue& json, QJsonValue::Type type);

// Each `readJson` throws `JsonError` (or, for a date, `DateParserError`) rather than fall back on a default.
void readJson(const QJsonValue& json, bool& value);
void readJson(const QJsonValue& json, qint64& value);
void readJson(const QJsonValue& json, quint64& value);
void readJson(const QJsonValue& json, QString& value);
void readJson(const QJsonValue& json, QUrl& value);
void readJson(const QJsonValue& json, QDateTime& value);
void readJson(const QJsonValue& json, QJsonObject& value);
void readJson(const QJsonValue& json, OauthServiceProvider& value);
template <class T>
void readJson(const QJsonValue& json, std::optional<T>& value);
template <class T>
void readJson(const QJsonValue& json, std::vector<T>& values);
template <class T>
void readJson(const QJsonValue& json, T& value);

inline QJsonValue writeJson(bool value)
{
    return value;
}
inline QJsonValue writeJson(qint64 value)
{
    return value;
}
inline QJsonValue writeJson(const QString& value)
{
    return value;
}
inline QJsonValue writeJson(const QJsonObject& value)
{
    return value;
}
QJsonValue writeJson(quint64 value);
QJsonValue writeJson(const QUrl& value);
QJsonValue writeJson(const QDateTime& value);
template <class T>
QJsonValue writeJson(const std::optional<T>& value);
template <class T>
QJsonValue writeJson(const std::vector<T>& values);
template <class T>
QJsonValue writeJson(const T& value);

/// What `read` returns, or the reading error that it throws.
template <class Read>
auto catchingJsonErrors(Read&& read) -> Result<decltype(read())>
{
    try {
        return read();
    } catch (const DateParserError& error) {
        return Error(error);
    } catch (const JsonError& error) {
        return Error(error);
    }
}

/// The value, or the error that `readJson` would throw.
template <class T>
Result<T> readJsonResult(const QJsonValue& json)
{
    return catchingJsonErrors([&] {
        T value{};
        readJson(json, value);
        return value;
    });
}

/// The value, or nothing where `readJson` would throw.
template <class T>
std::optional<T> tryReadJson(const QJsonValue& json)
{
    try {
        T value{};
        readJson(json, value);
        return value;
    } catch (DateParserError) {
        return std::nullopt;
    } catch (JsonError) {
        return std::nullopt;
    }
}

class JsonCoder;

/// Codes nothing, for a case whose data are not sent in some place.
inline constexpr auto noKeys = [](JsonCoder&, auto&) {};

/// One row of the table of a sum type: the text that selects a case, and how the case's own keys are coded.
template <class Case>
struct When {
    const char* tag; ///< Null for the case that takes every other text; it comes last.
    void (*code)(JsonCoder&, Case&) = [](JsonCoder& json, Case& value) {
        if constexpr (!std::is_empty_v<Case>)
            codeJson(json, value);
    };
};

template <class Case>
inline constexpr When<Case> otherwise{nullptr};

/// Reads the members of a value from a JSON object, or writes them into one.
class JsonCoder {
public:
    /// A coder that writes.
    JsonCoder() = default;
    /// A coder that reads. Throws unless `json` is an object.
    explicit JsonCoder(const QJsonValue& json);

    [[nodiscard]] bool isReading() const { return m_isReading; }
    [[nodiscard]] const QJsonObject& object() const { return m_object; }

    /// The key is required unless the member is optional; then a missing key and null both mean absent, and an absent
    /// member is left out.
    template <class T>
    void operator()(const char* key, T& member)
    {
        if (m_isReading)
            readUnder(key, [&] { readJson(at(key), member); });
        else
            m_object.insert(QLatin1String(key), writeJson(member)); // Inserting "undefined" inserts nothing.
    }

    /// An optional member that is also absent when its value cannot be read.
    template <class T>
    void tolerant(const char* key, std::optional<T>& member)
    {
        if (m_isReading) {
            // An absent member is the common case, and throwing would be its cost.
            const QJsonValue json = at(key);
            member = json.isUndefined() || json.isNull() ? std::nullopt : tryReadJson<T>(json);
        } else
            (*this)(key, member);
    }

    /// A required list that skips the elements which cannot be read.
    template <class T>
    void lossyArray(const char* key, std::vector<T>& elements)
    {
        if (!m_isReading)
            return (*this)(key, elements);
        const QJsonValue array = at(key);
        readUnder(key, [&] { expectJsonType(array, QJsonValue::Array); });
        // Read through a const array: a mutable one would copy itself whole, as the object above it shares it.
        const QJsonArray items = array.toArray();
        elements.reserve(elements.size() + static_cast<size_t>(items.size()));
        for (const QJsonValue json : items) {
            if (auto element = tryReadJson<T>(json))
                elements.push_back(std::move(*element));
        }
    }

    /// A sum type whose case is named by the text under `key`, with the case's own keys beside it.
    template <class Variant, class... Cases>
    void oneOf(const char* key, Variant& value, When<Cases>... table)
    {
        static_assert(sizeof...(Cases) == std::variant_size_v<Variant>, "every case needs its row");
        QString tag;
        if (m_isReading)
            (*this)(key, tag);
        if (!(codeCase(key, tag, value, table) || ...))
            throw JsonError{JsonError::Reason::dataCorrupted, key};
    }

private:
    [[nodiscard]] QJsonValue at(const char* key) const { return m_object.value(QLatin1String(key)); }

    template <class Variant, class Case>
    bool codeCase(const char* key, const QString& tag, Variant& value, When<Case> row)
    {
        if (m_isReading ? row.tag && tag != QLatin1String(row.tag) : !std::holds_alternative<Case>(value))
            return false;
        if (m_isReading)
            value = Case{};
        else
            m_object.insert(QLatin1String(key), QLatin1String(row.tag ? row.tag : "unknown"));
        row.code(*this, std::get<Case>(value));
        return true;
    }

    QJsonObject m_object;
    bool m_isReading = false;
};

/// Whether `T` is coded as an object, and not as a single text.
template <class T>
concept HasJsonKeys = requires(JsonCoder& json, T& value)
{
    codeJson(json, value);
};

template <class T>
void readJson(const QJsonValue& json, std::optional<T>& value)
{
    if (!json.isUndefined() && !json.isNull())
        readJson(json, value.emplace());
}

template <class T>
void readJson(const QJsonValue& json, std::vector<T>& values)
{
    expectJsonType(json, QJsonValue::Array);
    const QJsonArray array = json.toArray();
    values.reserve(values.size() + static_cast<size_t>(array.size()));
    qsizetype index = 0;
    for (const QJsonValue element : array)
        readUnder(index++, [&] { readJson(element, values.emplace_back()); });
}

template <class T>
void readJson(const QJsonValue& json, T& value)
{
    if constexpr (HasJsonKeys<T>) {
        JsonCoder coder(json);
        codeJson(coder, value);
    } else {
        expectJsonType(json, QJsonValue::String);
        const std::optional<T> known = fromRawValue<T>(json.toString());
        if (!known)
            throw JsonError::dataCorrupted;
        value = *known;
    }
}

template <class T>
QJsonValue writeJson(const std::optional<T>& value)
{
    return value ? writeJson(*value) : QJsonValue(QJsonValue::Undefined);
}

template <class T>
QJsonValue writeJson(const std::vector<T>& values)
{
    QJsonArray array;
    for (const T& value : values)
        array.append(writeJson(value));
    return array;
}

template <class T>
QJsonValue writeJson(const T& value)
{
    if constexpr (HasJsonKeys<T>) {
        JsonCoder coder;
        T members = value; // The one list of keys takes its value by reference, since it also reads.
        codeJson(coder, members);
        return coder.object();
    } else {
        return rawValue(value);
    }
}

} // namespace quorvex
