#pragma once

#include <Quorvex/Config.h>
#include <Quorvex/Error.h>

namespace quorvex {

/// Exchanges an access token for a cryptogram, and back. It needs the client keys of the `Deployment`. The hash and
/// the salt are the caller's, and are sent as they are.
///
/// Each request is sent once, and its completion comes on a pool thread. Releasing this object ends a call whose
/// request has not left yet with `PromiseError::cancel`. Otherwise a failure is a `TransportError`, a `QuorvexError` or
/// an `UnauthorizedError`, or an error of the service's other answers (see `Error`).
class CryptogramService {
public:
    virtual ~CryptogramService() = default;

    /// Gives the cryptogram.
    virtual void getCryptogram(const QString& hash, const QString& salt, const QString& accessToken,
                               Completion<QString> completion) const = 0;

    /// Gives the access token.
    virtual void validateCryptogram(const QString& hash, const QString& salt, const QString& authCryptogram,
                                    Completion<QString> completion) const = 0;
};

namespace CryptogramServiceFactory {

/// The caller owns the result, and may use and release it on any thread.
[[nodiscard]] std::shared_ptr<CryptogramService> makeService(const Config& config);

} // namespace CryptogramServiceFactory
} // namespace quorvex
