#include "Modules/AccountList/AccountListViewController.h"

#include "Modules/AccountList/AccountListTexts.h"

namespace quorvex {

void AccountListViewController::setItems(std::vector<AccountGroup> groups)
{
    m_accountIcon = kit::image(QStringLiteral("ic_contact_l"));
    std::vector<kit::ListSection> sections;
    for (AccountGroup& group : groups) {
        // Only accounts stand under a header, which an untitled group of them keeps empty.
        const bool hasHeader = !group.items.empty() && std::holds_alternative<AccountViewModel>(group.items.front());
        kit::ListSection& section = sections.emplace_back(
            kit::ListSection{.title = hasHeader ? group.title : QString(), .hasHeader = hasHeader});
        section.rows.reserve(group.items.size());
        for (AccountListItemType& item : group.items)
            section.rows.push_back(std::visit([this](auto& kind) { return this->makeRow(kind); }, item));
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

kit::ListRow AccountListViewController::makeRow(AccountViewModel& item)
{
    const auto didPress = item.account.needsMigration() ? &AccountListPresenter::didPressNeedUpdateAccount
                                                        : &AccountListPresenter::didPressActiveAccount;
    kit::ListRow row{.identifier = item.account.uid,
                     .title = item.account.title,
                     .subtitle = std::move(item.subtitle),
                     .icon = m_accountIcon,
                     .onPress = std::bind_front(didPress, m_output.get(), item.account.uid)};
    // The row keeps the account, which a list of thousands would otherwise copy.
    row.onDisplay = [this, account = std::move(item.account)] { m_output->willDisplayAccount(account); };
    return row;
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
