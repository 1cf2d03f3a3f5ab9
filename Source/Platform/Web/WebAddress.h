#pragma once

#include <QUrl>

namespace quorvex::web {

/// Whether `url` is an http(s) address with a host: the only kind that is ever loaded.
[[nodiscard]] inline bool isWebAddress(const QUrl& url)
{
    return url.isValid() && (url.scheme() == "https" || url.scheme() == "http") && !url.host().isEmpty();
}

} // namespace quorvex::web
