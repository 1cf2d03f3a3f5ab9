#include "Modules/AccountList/AccountListViewController.h"

#include "Modules/AccountList/AccountListTexts.h"

namespace quorvex {

void AccountListViewController::setItems(const std::vector<AccountGroup>& groups)
{
    std::vector<kit::ListSection> sections;
    for (const AccountGroup& group : groups) {
        // Only accounts stand under a header, which an untitled group of them keeps empty.
        const bool hasHeader = !group.items.empty() && std::holds_alternative<AccountViewModel>(group.items.front());
        kit::ListSection& section = sections.emplace_back(
            kit::ListSection{.title = hasHeader ? group.title : QString(), .hasHeader = hasHeader});
        section.rows.reserve(group.items.size());
        for (const AccountListItemType& item : group.items)
            section.rows.push_back(std::visit([this](const auto& kind) { return this->makeRow(kind); }, item));
    }
    m_list->setSections(std::move(sections));
}

void AccountListViewController::updateLogo(const QImage& image, const QString& uid)
{
    m_list->updateRow(uid, [&](kit::ListRow& row) { row.icon = image; });
}

void AccountListViewController::updateServiceLogo(const QImage& image, const QString& uid)
{
    m_list->updateRow(uid, [&](kit::ListRow& row) { row.picture = image; });
}

void AccountListViewController::prepareView()
{
    m_list = contentView()->add<kit::ListView>();
    m_list->setObjectName("AccountList.screen.main");
    m_list->setAccessibleName(AccountListTexts::title);
    setFocusedControl(m_list);
}

kit::ListRow AccountListViewController::makeRow(const AccountViewModel& item)
{
    const UnauthorizedAccount& account = item.account;
    const auto didPress = account.needsMigration() ? &AccountListPresenter::didPressNeedUpdateAccount
                                                   : &AccountListPresenter::didPressActiveAccount;
    return {.identifier = account.uid,
            .title = account.title,
            .subtitle = item.subtitle,
            .icon = kit::image(QStringLiteral("ic_contact_l")),
            .onPress = std::bind_front(didPress, m_output.get(), account.uid),
            .onDisplay = [this, account] { m_output->willDisplayAccount(account); }};
}

kit::ListRow AccountListViewController::makeRow(CreateAccountItem)
{
    return {.title = AccountListTexts::createAccountTitle,
            .icon = kit::image("ic_socialNetworks_l"),
            .onPress = [this] { m_output->didPressCreateAccount(); }};
}

kit::ListRow AccountListViewController::makeRow(CorporateBankingItem)
{
    return {.title = AccountListTexts::corporateBankingMessageTitle,
            .subtitle = AccountListTexts::corporateBankingMessageSubtitle};
}

} // namespace quorvex
