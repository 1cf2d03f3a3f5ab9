#pragma once

// How the accounts that a step offers are arranged on the screen.

#include "Models/Catalogue.h"

#include <Quorvex/ProcessType.h>

#include <variant>

namespace quorvex {

struct AccountViewModel {
    UnauthorizedAccount account;
    QString subtitle;
};
struct CreateAccountItem {};
/// The notice for clients of corporate banking. It cannot be pressed.
struct CorporateBankingItem {};

using AccountListItemType = std::variant<AccountViewModel, CreateAccountItem, CorporateBankingItem>;

struct AccountGroup {
    QString title;
    std::vector<AccountListItemType> items;
};

/// Accounts that have yet to migrate are left out unless `isMigrationAvailable`.
[[nodiscard]] std::vector<AccountGroup> makeGroups(std::vector<UnauthorizedAccount> accounts, ProcessType processType,
                                                   bool isMigrationAvailable);

} // namespace quorvex
