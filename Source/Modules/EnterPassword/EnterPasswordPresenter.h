#pragma once

#include "Modules/EnterPassword/EnterPasswordModule.h"
#include "UIComponents/Image/AccountImageLoader.h"
#include "UIComponents/Process/ProcessPresenter.h"

namespace quorvex {

class EnterPasswordViewInput : public virtual kit::ViewInput, public AccountImagePresenting {
public:
    virtual void setSubtitle(const QString& subtitle) = 0;
    virtual void showAccount(const QString& title, const QString& uid) = 0;
    virtual void setPasswordError(const std::optional<QString>& error) = 0;
    virtual void showRecoverPasswordButton() = 0;
    virtual void setSubmitButtonIsEnabled(bool isEnabled) = 0;
};

class EnterPasswordPresenter final : public ProcessPresenter {
public:
    EnterPasswordPresenter(EnterPasswordViewInput& view, const EnterPasswordModuleInputData& inputData,
                           EnterPasswordModuleOutput* moduleOutput);

    void setupView();
    /// The account's row has come into view, or changed its width; `serviceLogoRoom` is the place, in points, that it
    /// gives the logos of the account's services.
    void willDisplayAccount(QSize serviceLogoRoom);
    void didChangePassword(const QString& password);
    void didPressSubmit();
    void didPressRecoverPassword();

private:
    void didFailSubmitPassword(const Error& error);

    EnterPasswordViewInput& m_view;
    WeakRef<EnterPasswordModuleOutput> m_moduleOutput;
    std::optional<UnauthorizedAccount> m_account;
    AccountImageLoader m_images;
    QString m_password;
};

} // namespace quorvex
