#pragma once

#include <Quorvex/Config.h>
#include <Quorvex/Error.h>

namespace quorvex {

/// Lets a signed-in user open a Zelvanta web page without signing in again.
class WebAuthorizationService {
public:
    virtual ~WebAuthorizationService() = default;

    /// Gives an address that signs the user in and leads on to `targetUrl`; treat it as a secret. The request is sent
    /// once, and the completion comes on a pool thread, even if this object is released meanwhile. A failure is
    /// a `TransportError`, a `QuorvexError` or an `UnauthorizedError`, or an error of the service's other answers (see
    /// `Error`).
    virtual void fetchAuthorizedUrl(const QUrl& targetUrl, const QString& authToken,
                                    Completion<QUrl> completion) const = 0;
};

namespace WebAuthorizationServiceFactory {

/// The caller owns the result, and may use and release it on any thread.
[[nodiscard]] std::shared_ptr<WebAuthorizationService> makeService(const Config& config);

} // namespace WebAuthorizationServiceFactory
} // namespace quorvex
