#pragma once

// The identity service's texts for points in time.

#include <QDateTime>
#include <QString>

namespace quorvex {

enum class DateParserError { unspportedDateFormat };

QString describeError(DateParserError error);

namespace DateParser {

/// Reads a date, a time with or without milliseconds, and a zone ("Z", "+03:00" or "+0300").
/// Throws `DateParserError` for any other text.
[[nodiscard]] QDateTime parse(const QString& dateString);

/// Writes the form 2024-05-17T14:03:09.250+03:00, in the device's time zone.
[[nodiscard]] QString string(const QDateTime& date);

} // namespace DateParser
} // namespace quorvex
