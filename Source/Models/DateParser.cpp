#include "Models/DateParser.h"

#include <optional>

namespace quorvex {

QString describeError(const DateParserError& error)
{
    const QString where = error.keyPath.isEmpty() ? QString() : " at " + error.keyPath;
    return "A date" + where + " is in none of the service's formats";
}

namespace {

/// The number that `count` ASCII digits from `at` on spell, or -1 for anything else.
int digitsAt(QStringView text, qsizetype at, qsizetype count)
{
    if (at + count > text.size())
        return -1;
    int number = 0;
    for (const QChar digit : text.sliced(at, count)) {
        if (digit < u'0' || digit > u'9')
            return -1;
        number = number * 10 + (digit.unicode() - u'0');
    }
    return number;
}

/// Seconds east of UTC, of "Z", "+03:00" or "+0300" and nothing after it.
std::optional<int> offsetOf(QStringView zone)
{
    if (zone == u"Z")
        return 0;
    if (zone.size() != 5 && (zone.size() != 6 || zone[3] != u':'))
        return std::nullopt;
    const int hours = digitsAt(zone, 1, 2);
    const int minutes = digitsAt(zone, zone.size() - 2, 2);
    if ((zone[0] != u'+' && zone[0] != u'-') || hours < 0 || hours > 23 || minutes < 0 || minutes > 59)
        return std::nullopt;
    return (zone[0] == u'-' ? -60 : 60) * (hours * 60 + minutes);
}

} // namespace

QDateTime DateParser::parse(const QString& dateString)
{
    // Read by hand, since it is on the way of every answer. Qt's own reading of ISO dates also takes texts without a
    // time or a zone, which name no one moment.
    const QStringView text = dateString;
    const auto isAt = [&](qsizetype at, char16_t separator) { return at < text.size() && text[at] == separator; };
    const bool hasMilliseconds = isAt(19, u'.');
    const qsizetype zoneAt = hasMilliseconds ? 23 : 19;
    const int year = digitsAt(text, 0, 4); // A year before the first has no digits of its own.
    const QDate date(year, digitsAt(text, 5, 2), digitsAt(text, 8, 2));
    const QTime time(digitsAt(text, 11, 2), digitsAt(text, 14, 2), digitsAt(text, 17, 2),
                     hasMilliseconds ? digitsAt(text, 20, 3) : 0);
    const std::optional<int> offset = text.size() > zoneAt ? offsetOf(text.sliced(zoneAt)) : std::nullopt;
    if (!isAt(4, u'-') || !isAt(7, u'-') || !isAt(10, u'T') || !isAt(13, u':') || !isAt(16, u':') || year < 1
        || !date.isValid() || !time.isValid() || !offset)
        throw DateParserError::unspportedDateFormat;
    return QDateTime(date, time, Qt::OffsetFromUTC, *offset);
}

QString DateParser::string(const QDateTime& date)
{
    // Offsets of local mean time have seconds, which the format cannot hold.
    const int offset = date.toLocalTime().offsetFromUtc() / 60 * 60;
    return date.toOffsetFromUtc(offset).toString(Qt::ISODateWithMs).replace('Z', "+00:00");
}

} // namespace quorvex
