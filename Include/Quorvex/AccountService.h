#pragma once

#include <Quorvex/Config.h>
#include <Quorvex/Error.h>
#include <Quorvex/UserAccount.h>

namespace quorvex {

/// Reads and changes the profile of a signed-in user. Each completion gets the whole profile, on a pool thread.
///
/// A call is repeated as often as the identity service asks. Releasing this object ends a call that is waiting to be
/// repeated with `PromiseError::cancel`. A token that is no longer accepted gives `QuorvexError::invalidToken`.
/// Otherwise a failure is a `TransportError`, a `QuorvexError` or an `UnauthorizedError`, or an error of the service's
/// other answers (see `Error`).
class AccountService {
public:
    virtual ~AccountService() = default;

    virtual void fetchAccount(const QString& oauthToken, Completion<UserAccount> completion) const = 0;

    /// The name is sent as it is, neither trimmed nor checked.
    virtual void changeDisplayName(const QString& oauthToken, const QString& displayName,
                                   Completion<UserAccount> completion) const = 0;

    virtual void changeLanguage(const QString& oauthToken, const QString& language,
                                Completion<UserAccount> completion) const = 0;
};

namespace AccountServiceFactory {

/// The caller owns the result, and may use and release it on any thread.
[[nodiscard]] std::shared_ptr<AccountService> makeService(const Config& config);

} // namespace AccountServiceFactory
} // namespace quorvex
