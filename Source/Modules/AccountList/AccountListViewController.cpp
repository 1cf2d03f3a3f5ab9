#include "Modules/AccountList/AccountListViewController.h"

#include "Modules/AccountList/AccountListTexts.h"

namespace quorvex {

void AccountListViewController::setItems(std::vector<AccountGroup> groups)
{
    m_accountIcon = kit::image(QStringLiteral("ic_contact_l"));
    m_groups = std::move(groups);
    std::vector<kit::ListSection> sections;
    for (size_t index = 0; index < m_groups.size(); ++index) {
        const AccountGroup& group = m_groups[index];
        // Only accounts stand under a header, which an untitled group of them keeps empty.
        const bool hasHeader = !group.items.empty() && std::holds_alternative<AccountViewModel>(group.items.front());
        // A list of thousands of accounts makes only the rows that come into sight.
        sections.push_back({.title = hasHeader ? group.title : QString(),
                            .rowsMadeLater = static_cast<int>(group.items.size()),
                            .makeRow = [this, index](int row) { return makeRow(index, row); },
                            .hasHeader = hasHeader});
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

kit::ListRow AccountListViewController::makeRow(size_t group, int row)
{
    return std::visit([this](const auto& kind) { return this->makeRow(kind); },
                      m_groups.at(group).items.at(static_cast<size_t>(row)));
}

kit::ListRow AccountListViewController::makeRow(const AccountViewModel& item)
{
    const UnauthorizedAccount& account = item.account;
    const auto didPress = account.needsMigration() ? &AccountListPresenter::didPressNeedUpdateAccount
                                                   : &AccountListPresenter::didPressActiveAccount;
    return {
        .identifier = account.uid,
        .title = account.title,
        .subtitle = item.subtitle,
        .icon = m_accountIcon,
        .onPress = std::bind_front(didPress, m_output.get(), account.uid),
        .onDisplay = [this, account] { m_output->willDisplayAccount(account, kit::rowPictureRoom(m_list->width())); }};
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
