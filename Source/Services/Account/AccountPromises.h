#pragma once

// The operations of the account service as promises, for screens and coordinators.

#include "Platform/Async/Promise.h"

#include <Quorvex/AccountService.h>

namespace quorvex {

[[nodiscard]] Promise<UserAccount> fetchAccount(const AccountService& service, const QString& oauthToken);

[[nodiscard]] Promise<UserAccount> changeDisplayName(const AccountService& service, const QString& oauthToken,
                                                     const QString& displayName);

} // namespace quorvex
