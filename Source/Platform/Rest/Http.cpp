/*
 * Names HTTP methods, describes transport errors, and reduces a host text to a bare https base
 * address.
 */
#include "Platform/Rest/Http.h"

#include <Quorvex/TransportError.h>

namespace quorvex {

QString describeError(const TransportError& error)
{
    return "No answer from the server: " + error.detail;
}

QByteArray rest::verbOf(HttpMethod method)
{
    switch (method) {
    case HttpMethod::get:
        return "GET";
    case HttpMethod::post:
        return "POST";
    case HttpMethod::delete_:
        return "DELETE";
    }
    Q_UNREACHABLE();
}

std::optional<QUrl> rest::httpsUrlOfHost(const QString& host)
{
    // The prefix goes on first because a strict parse of "shop.example:8443" alone would take
    // "shop.example" for the scheme.
    const QUrl url(host.contains("://") ? host : "https://" + host, QUrl::StrictMode);
    const bool isPlainAddress = url.userInfo().isEmpty() && !url.hasQuery() && !url.hasFragment();
    if (!url.isValid() || url.scheme() != "https" || url.host().isEmpty() || !isPlainAddress)
        return std::nullopt;
    QUrl base = url.adjusted(QUrl::StripTrailingSlash);
    // `StripTrailingSlash` keeps a path that is only "/", so clearing it makes "shop.example/" and
    // "shop.example" give the same base.
    if (base.path() == "/")
        base.setPath({});
    return base;
}

} // namespace quorvex
