#include "Modules/AccountList/AccountListGroups.h"

#include "Modules/AccountList/AccountListTexts.h"

#include <algorithm>

namespace quorvex {
namespace {

bool isCorporateOnly(const UnauthorizedAccount& account)
{
    return account.services.size() == 1 && account.services.front().type == Origin::corporateBanking;
}

std::vector<AccountGroup> makeRecoveryGroups(const std::vector<UnauthorizedAccount>& accounts)
{
    const bool areAllCorporate = std::ranges::all_of(accounts, isCorporateOnly);
    AccountGroup group;
    for (const UnauthorizedAccount& account : accounts) {
        const bool hasSubtitle = !areAllCorporate && isCorporateOnly(account);
        group.items.emplace_back(
            AccountViewModel{account, hasSubtitle ? AccountListTexts::corporateUserSubtitle.text() : QString()});
    }
    if (areAllCorporate)
        return {{.items = {CorporateBankingItem{}}}, group};
    return {group};
}

std::vector<AccountGroup> makeSignInGroups(const std::vector<UnauthorizedAccount>& accounts, bool offersNewAccount)
{
    AccountGroup create;
    AccountGroup active{.title = AccountListTexts::activeSectionTitle};
    AccountGroup toUpdate{.title = AccountListTexts::updateSectionTitle};
    if (offersNewAccount)
        create.items.emplace_back(CreateAccountItem{});
    for (const UnauthorizedAccount& account : accounts)
        (account.needsMigration() ? toUpdate : active).items.emplace_back(AccountViewModel{account});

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
        return makeRecoveryGroups(accounts);
    return makeSignInGroups(accounts, processType == ProcessType::enrollment);
}

} // namespace quorvex
