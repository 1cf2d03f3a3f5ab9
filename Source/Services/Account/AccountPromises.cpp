/*
 * Adapts the account service's completion-based calls to promises: promiseOf() takes the service,
 * one of its methods and the arguments, and the call's outcome settles the promise it returns.
 */
#include "Services/Account/AccountPromises.h"

#include "Platform/Async/PromiseOf.h"

namespace quorvex {

Promise<UserAccount> fetchAccount(const AccountService& service, const QString& oauthToken)
{
    return promiseOf<UserAccount>(service, &AccountService::fetchAccount, oauthToken);
}

Promise<UserAccount> changeDisplayName(const AccountService& service, const QString& oauthToken,
                                       const QString& displayName)
{
    return promiseOf<UserAccount>(service, &AccountService::changeDisplayName, oauthToken, displayName);
}

} // namespace quorvex
