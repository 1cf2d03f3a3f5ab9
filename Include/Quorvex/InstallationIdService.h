#pragma once

#include <Quorvex/Config.h>
#include <Quorvex/Error.h>

namespace quorvex {

/// Gives the identifier of this installation. The identity service issues it once; it is then kept in the host's
/// `QSettings` under "zel.sdk.auth.installationId", and is the only thing that the library stores.
class InstallationIdService {
public:
    virtual ~InstallationIdService() = default;

    /// Returns at once. Calls made during the first request wait for it, and make none of their own if it succeeds.
    /// The completion comes on a pool thread; with `PromiseError::cancel` if the service is released before its turn.
    /// Otherwise a failure is a `TransportError`, a `QuorvexError` or an `UnauthorizedError`, or an error of the
    /// service's other answers (see `Error`).
    virtual void getInstallationId(Completion<QString> completion) const = 0;
};

namespace InstallationIdServiceFactory {

/// The caller owns the result, and may use and release it on any thread.
[[nodiscard]] std::shared_ptr<InstallationIdService> makeService(const Config& config);

} // namespace InstallationIdServiceFactory
} // namespace quorvex
