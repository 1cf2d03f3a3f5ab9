#pragma once

// The errors of the identity service that a host can act on. Test for them with `Error::is` or `Error::as`.

#include <Quorvex/RawValue.h>

#include <array>

namespace quorvex {

/// The service no longer accepts the user's token or code.
enum class QuorvexError { authorizationRevoked, invalidToken, invalidAccessCode };

/// The service refused the request's credentials. `invalidToken` always reaches the host as a `QuorvexError`.
enum class UnauthorizedError { invalidCredentials, invalidSignature, invalidToken };

constexpr auto rawValues(UnauthorizedError)
{
    return std::array{"InvalidCredentials", "InvalidSignature", "InvalidToken"};
}

QString describeError(QuorvexError error);
QString describeError(UnauthorizedError error);

} // namespace quorvex
