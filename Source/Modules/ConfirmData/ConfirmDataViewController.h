#pragma once

#include "Modules/ConfirmData/ConfirmDataPresenter.h"
#include "Platform/Kit/Kit.h"
#include "UIComponents/TitledScrollViewController.h"

namespace quorvex {

/// The controls that the SMS and the e-mail code screens both have. Each screen gives them their places.
class ConfirmDataViewController : public TitledScrollViewController, public virtual ConfirmDataViewInput {
public:
    void setDescription(const QString& text) override { m_descriptionLabel->setText(text); }
    void setResendCodeButtonTitle(const QString& title) override { m_resendCodeButton->setTitle(title); }
    void setRemainingTimeText(const QString& text) override { m_resendCodeButton->setDisabledTitle(text); }
    void setResendCodeButtonIsEnabled(bool isEnabled) override { m_resendCodeButton->setEnabled(isEnabled); }
    void showImpossibleGetCode(const QString& title) override;

    /// Puts the question mark on the navigation bar, unless the host hides it.
    void addInfoButton(const Customization::ConfirmScreen& customization, const QString& accessibilityLabel);

protected:
    [[nodiscard]] virtual ConfirmDataPresenter& output() const = 0;

    kit::Label* addDescriptionLabel();
    void addResendCodeButton(kit::Stack* stack, kit::ButtonStyle style);

private:
    void viewDidLoad() override { output().setupView(); }

    kit::Label* m_descriptionLabel = nullptr;
    kit::Button* m_resendCodeButton = nullptr;
};

} // namespace quorvex
