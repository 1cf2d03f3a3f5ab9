/*
 * Builds a query as name=value pairs joined by ampersands, percent-encoding both sides except for
 * the allowed characters; no items give an empty text.
 */
#include <Quorvex/UrlQuery.h>

#include <QStringList>
#include <QUrl>

namespace quorvex {

QString percentEncodedQuery(const QueryItems& items)
{
    const QByteArray allowed = QByteArrayView(rfc3986URLQueryAllowed).toByteArray();
    QStringList encoded;
    for (const auto& [name, value] : items)
        encoded << QUrl::toPercentEncoding(name, allowed) + '=' + QUrl::toPercentEncoding(value, allowed);
    return encoded.join('&');
}

} // namespace quorvex
