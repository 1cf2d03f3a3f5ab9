#pragma once

#include <Quorvex/Config.h>
#include <Quorvex/Error.h>

namespace quorvex {

/// An error on the left, or success on the right.
using RevokeTokenResult = Result<Unit>;

/// Revokes a user's tokens. Completions come on a pool thread.
///
/// A call is repeated as often as the identity service asks. Releasing this object ends a call that is waiting to be
/// repeated with `PromiseError::cancel`. Otherwise a failure is a `TransportError`, a `QuorvexError` or an
/// `UnauthorizedError`, or an error of the service's other answers (see `Error`).
class RevokeTokenService {
public:
    virtual ~RevokeTokenService() = default;

    /// Revokes this token only.
    virtual void revoke(const QString& oauthToken, Completion<Unit> completion) const = 0;

    /// Revokes this token and, if `all` holds, the user's others with it.
    virtual void revoke(bool all, const QString& oauthToken, Completion<Unit> completion) const = 0;

    /// Revokes every token of the user, by the identity service's own method for that.
    virtual void revokeAll(const QString& oauthToken, Completion<Unit> completion) const = 0;
};

namespace RevokeTokenServiceFactory {

/// The caller owns the result, and may use and release it on any thread.
[[nodiscard]] std::shared_ptr<RevokeTokenService> makeService(const Config& config);

} // namespace RevokeTokenServiceFactory
} // namespace quorvex
