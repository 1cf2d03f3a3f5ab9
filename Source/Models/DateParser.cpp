#include "Models/DateParser.h"

#include <QRegularExpression>

namespace quorvex {

QString describeError(const DateParserError& error)
{
    const QString where = error.keyPath.isEmpty() ? QString() : " at " + error.keyPath;
    return "A date" + where + " is in none of the service's formats";
}

QDateTime DateParser::parse(const QString& dateString)
{
    // Qt's own reading of ISO dates also takes texts without a time or a zone, which name no one moment.
    static const QRegularExpression shape(QRegularExpression::anchoredPattern(
        R"(\d{4}-\d\d-\d\dT([01]\d|2[0-3]):\d\d:\d\d(\.\d{3})?(Z|[+-]\d\d:?\d\d))"));
    QDateTime date = QDateTime::fromString(dateString, Qt::ISODateWithMs);
    if (!date.isValid() || !shape.match(dateString).hasMatch())
        throw DateParserError::unspportedDateFormat;
    return date;
}

QString DateParser::string(const QDateTime& date)
{
    // Offsets of local mean time have seconds, which the format cannot hold.
    const int offset = date.toLocalTime().offsetFromUtc() / 60 * 60;
    return date.toOffsetFromUtc(offset).toString(Qt::ISODateWithMs).replace('Z', "+00:00");
}

} // namespace quorvex
