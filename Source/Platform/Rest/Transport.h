#pragma once

#include "Platform/Async/Promise.h"
#include "Platform/Rest/Http.h"

namespace quorvex::rest {

/// Sends `request` from the library's one network thread, over a kept connection when there is one for the same server
/// and challenge handler. It follows no redirect and keeps no cookie. It may be called from any thread while the
/// application object exists, and fails only with a `TransportError`.
[[nodiscard]] Promise<HttpResponse> send(HttpRequest request);

} // namespace quorvex::rest
