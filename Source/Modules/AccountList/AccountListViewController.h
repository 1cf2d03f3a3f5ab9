#pragma once

#include "Modules/AccountList/AccountListPresenter.h"
#include "Platform/Kit/Kit.h"
#include "UIComponents/Process/PresenterOwner.h"
#include "UIComponents/TitledScrollViewController.h"

namespace quorvex {

class AccountListViewController final : public TitledScrollViewController,
                                        public AccountListViewInput,
                                        public PresenterOwner<AccountListPresenter> {
public:
    void setItems(std::vector<AccountGroup> groups) override;
    void updateLogo(const QImage& image, const QString& uid) override;
    void updateServiceLogo(const QImage& image, const QString& uid) override;

private:
    void prepareView() override;
    void viewDidLoad() override { m_output->setupView(); }

    /// The row of the `row`th item of the `group`th group.
    kit::ListRow makeRow(size_t group, int row);
    kit::ListRow makeRow(const AccountViewModel& item);
    kit::ListRow makeRow(CreateAccountItem);
    static kit::ListRow makeRow(CorporateBankingItem);

    std::vector<AccountGroup> m_groups;
    kit::ListView* m_list = nullptr;
    kit::Image m_accountIcon; ///< Looked up once for all the accounts' rows.
};

} // namespace quorvex
