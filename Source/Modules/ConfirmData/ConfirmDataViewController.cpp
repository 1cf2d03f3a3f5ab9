/*
 * Builds the controls shared by both code screens and passes their presses to the presenter, which
 * `output()` gives at the press and not when the button is made. The add methods must run first,
 * because the setters and `showImpossibleGetCode` use the stored pointers unchecked.
 */
#include "Modules/ConfirmData/ConfirmDataViewController.h"

namespace quorvex {

void ConfirmDataViewController::showImpossibleGetCode(const QString& title)
{
    // Copies the resend button's style, so that button must exist. A second call would add a
    // second button.
    auto* button = contentView()->add<kit::Button>(title, m_resendCodeButton->buttonStyle());
    button->onPress([this] { output().didPressImpossibleGetCode(); });
}

void ConfirmDataViewController::addInfoButton(const Customization::ConfirmScreen& customization,
                                              const QString& accessibilityLabel)
{
    if (!customization.infoButtonHidden)
        setRightBarButton({{accessibilityLabel, "notificationView.questionmark", [this] { output().didPressInfo(); }}});
}

kit::Label* ConfirmDataViewController::addDescriptionLabel()
{
    m_descriptionLabel = contentView()->add<kit::Label>(QString(), kit::TextStyle::body, kit::Color::secondary);
    return m_descriptionLabel;
}

void ConfirmDataViewController::addResendCodeButton(kit::Stack* stack, kit::ButtonStyle style)
{
    m_resendCodeButton = stack->add<kit::Button>(QString(), style);
    m_resendCodeButton->onPress([this] { output().didPressResendCode(); });
}

} // namespace quorvex
