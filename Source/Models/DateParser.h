#pragma once

// The identity service's texts for points in time.

#include <QDateTime>
#include <QString>

namespace quorvex {

struct DateParserError {
    /// Where the date stood, when it was read from JSON: keys and positions only, as in "process.expireAt".
    QString keyPath;

    static const DateParserError unspportedDateFormat;

    /// The path only tells where.
    bool operator==(const DateParserError&) const { return true; }
};

inline const DateParserError DateParserError::unspportedDateFormat{};

QString describeError(const DateParserError& error);

namespace DateParser {

/// Reads a date, a time with or without milliseconds, and a zone ("Z", "+03:00" or "+0300").
/// Throws `DateParserError` for any other text.
[[nodiscard]] QDateTime parse(const QString& dateString);

/// Writes the form 2024-05-17T14:03:09.250+03:00, in the device's time zone.
[[nodiscard]] QString string(const QDateTime& date);

} // namespace DateParser
} // namespace quorvex
