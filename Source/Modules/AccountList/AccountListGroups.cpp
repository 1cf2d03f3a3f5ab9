#include "Modules/AccountList/AccountListGroups.h"

#include "Modules/AccountList/AccountListTexts.h"

#include <algorithm>

namespace quorvex {
namespace {

bool isCorporateOnly(const UnauthorizedAccount& account)
{
    return account.services.size() == 1 && account.services.front().type == Origin::corporateBanking;
}

std::vector<AccountGroup> makeRecoveryGroups(std::vector<UnauthorizedAccount> accounts)
{
    const bool areAllCorporate = std::ranges::all_of(accounts, isCorporateOnly);
    const QString corporateSubtitle = AccountListTexts::corporateUserSubtitle.text();
    std::vector<AccountGroup> groups;
    if (areAllCorporate)
        groups.push_back({.items = {CorporateBankingItem{}}});
    AccountGroup& group = groups.emplace_back();
    group.items.reserve(accounts.size());
    for (UnauthorizedAccount& account : accounts) {
        const bool hasSubtitle = !areAllCorporate && isCorporateOnly(account);
        group.items.emplace_back(AccountViewModel{std::move(account), hasSubtitle ? corporateSubtitle : QString()});
    }
    return groups;
}

std::vector<AccountGroup> makeSignInGroups(std::vector<UnauthorizedAccount> accounts, bool offersNewAccount)
{
    AccountGroup create;
    AccountGroup active{.title = AccountListTexts::activeSectionTitle};
    AccountGroup toUpdate{.title = AccountListTexts::updateSectionTitle};
    if (offersNewAccount)
        create.items.emplace_back(CreateAccountItem{});
    const auto toMigrate = std::ranges::count_if(accounts, std::mem_fn(&UnauthorizedAccount::needsMigration));
    toUpdate.items.reserve(static_cast<size_t>(toMigrate));
    active.items.reserve(accounts.size() - static_cast<size_t>(toMigrate));
    for (UnauthorizedAccount& account : accounts) {
        AccountGroup& group = account.needsMigration() ? toUpdate : active;
        group.items.emplace_back(AccountViewModel{std::move(account)});
    }

    std::vector<AccountGroup> groups;
    for (AccountGroup* group : {&create, &active, &toUpdate}) {
        if (!group->items.empty())
            groups.push_back(std::move(*group));
    }
    return groups;
}

} // namespace

std::vector<AccountGroup> makeGroups(std::vector<UnauthorizedAccount> accounts, ProcessType processType,
                                     bool isMigrationAvailable)
{
    if (!isMigrationAvailable)
        std::erase_if(accounts, std::mem_fn(&UnauthorizedAccount::needsMigration));
    if (processType == ProcessType::passwordRecovery)
        return makeRecoveryGroups(std::move(accounts));
    return makeSignInGroups(std::move(accounts), processType == ProcessType::enrollment);
}

} // namespace quorvex
