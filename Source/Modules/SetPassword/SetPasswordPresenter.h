#pragma once

#include "Modules/ScreenRouter.h"
#include "Modules/SetPassword/SetPasswordModule.h"
#include "UIComponents/Process/ProcessPresenter.h"

namespace quorvex {

class SetPasswordViewInput : public virtual kit::ViewInput {
public:
    virtual void setPasswordPlaceholder(const QString& placeholder) = 0;
    virtual void setPasswordConfirmationPlaceholder(const QString& placeholder) = 0;
    /// A field that gets an error also gets the keyboard.
    virtual void setPasswordError(const std::optional<QString>& error) = 0;
    virtual void setPasswordConfirmationError(const std::optional<QString>& error) = 0;
    virtual void setRequirements(const QStringList& requirements) = 0;
    virtual void setRequirementIsChecked(bool isChecked, std::size_t index) = 0;
    virtual void setSubmitButtonTitle(const QString& title) = 0;
    virtual void setConditionsText(const QString& html) = 0;
};

class SetPasswordPresenter final : public ProcessPresenter {
public:
    SetPasswordPresenter(SetPasswordViewInput& view, ScreenRouter router, const SetPasswordModuleInputData& inputData,
                         ProcessModuleOutput* moduleOutput);

    void setupView();
    /// The eye of either field.
    void didPressRightButton();
    void didChangePassword(const QString& password);
    void didChangePasswordConfirmation(const QString& confirmation);
    void didPressSubmit();
    void didPressConditions(const QUrl& url) { m_router.openUrl(url, config()); }

private:
    void showTexts();
    void showAgreement();
    void didFailSetPassword(const Error& error);

    SetPasswordViewInput& m_view;
    ScreenRouter m_router;
    UserAgreement m_userAgreement;
    QString m_password;
    QString m_passwordConfirmation;
};

} // namespace quorvex
