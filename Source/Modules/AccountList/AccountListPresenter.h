#pragma once

#include "Modules/AccountList/AccountListGroups.h"
#include "Modules/AccountList/AccountListModule.h"
#include "Modules/ScreenRouter.h"
#include "UIComponents/Image/AccountImageLoader.h"
#include "UIComponents/Process/ProcessPresenter.h"

namespace quorvex {

class AccountListViewInput : public virtual kit::ViewInput, public AccountImagePresenting {
public:
    virtual void setItems(std::vector<AccountGroup> groups) = 0;
};

class AccountListPresenter final : public ProcessPresenter {
public:
    AccountListPresenter(AccountListViewInput& view, ScreenRouter router, const AccountListModuleInputData& inputData,
                         ProcessModuleOutput* moduleOutput);

    void setupView();
    /// `serviceLogoRoom` is the place, in points, that the account's row gives the logos of its services.
    void willDisplayAccount(const UnauthorizedAccount& account, QSize serviceLogoRoom);
    void didPressCreateAccount();
    void didPressActiveAccount(const QString& uid);
    void didPressNeedUpdateAccount(const QString& uid);

private:
    ProcessInteractor::Start startMigration(const QString& uid);

    AccountListViewInput& m_view;
    ScreenRouter m_router;
    std::vector<UnauthorizedAccount> m_accounts;
    AccountImageLoader m_images;
};

} // namespace quorvex
