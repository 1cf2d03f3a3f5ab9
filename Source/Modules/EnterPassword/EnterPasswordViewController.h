/*
 * Declares the password screen as the view that its presenter talks to and as that presenter's
 * owner. setupView sets the subtitle and the button's state at once through unchecked pointers, so
 * prepareView must have run before viewDidLoad.
 */
#pragma once

#include "Modules/EnterPassword/EnterPasswordPresenter.h"
#include "Platform/Kit/Kit.h"
#include "UIComponents/Process/PresenterOwner.h"
#include "UIComponents/TitledScrollViewController.h"

namespace quorvex {

class EnterPasswordViewController final : public TitledScrollViewController,
                                          public EnterPasswordViewInput,
                                          public PresenterOwner<EnterPasswordPresenter> {
public:
    void setSubtitle(const QString& subtitle) override { m_subtitleLabel->setText(subtitle); }
    void showAccount(const QString& title, const QString& uid) override;
    void updateLogo(const QImage& image, const QString& uid) override;
    void updateServiceLogo(const QImage& image, const QString& uid) override;
    void setPasswordError(const std::optional<QString>& error) override;
    void showRecoverPasswordButton() override;
    void setSubmitButtonIsEnabled(bool isEnabled) override { m_submitButton->setEnabled(isEnabled); }

private:
    void prepareView() override;
    void viewDidLoad() override { m_output->setupView(); }

    kit::Label* m_subtitleLabel = nullptr;
    // Null until showAccount runs, and for good if there is no account to show; the logo setters
    // check for that.
    kit::ListView* m_accountView = nullptr;
    // This and the submit button are made in prepareView and used without a check afterwards.
    kit::TextControl* m_passwordControl = nullptr;
    kit::Button* m_submitButton = nullptr;
};

} // namespace quorvex
