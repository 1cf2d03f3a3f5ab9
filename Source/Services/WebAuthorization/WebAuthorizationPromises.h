#pragma once

// The operation of the web authorization service as a promise, for screens.

#include "Platform/Async/PromiseOf.h"

#include <Quorvex/WebAuthorizationService.h>

namespace quorvex {

[[nodiscard]] inline Promise<QUrl> fetchAuthorizedUrl(const WebAuthorizationService& service, const QUrl& targetUrl,
                                                      const QString& authToken)
{
    return promiseOf<QUrl>(service, &WebAuthorizationService::fetchAuthorizedUrl, targetUrl, authToken);
}

} // namespace quorvex
