#pragma once

#include <QUrl>

namespace quorvex::web {

/// Whether `url` is an http(s) address with a host: the only kind that is ever loaded.
[[nodiscard]] inline bool isWebAddress(const QUrl& url)
{
    return url.isValid() && (url.scheme() == "https" || url.scheme() == "http") && !url.host().isEmpty();
}

/// Whether `url` leads back to `redirectUrl`. Only scheme and host count, which `QUrl` keeps in lower case.
[[nodiscard]] inline bool matchesRedirect(const QUrl& url, const QUrl& redirectUrl)
{
    return url.scheme() == redirectUrl.scheme() && url.host() == redirectUrl.host();
}

} // namespace quorvex::web
