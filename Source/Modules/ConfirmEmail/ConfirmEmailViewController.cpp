/*
 * Lays out the e-mail code screen and ties its controls to the presenter, with the submit button
 * in the footer, apart from the content.
 */
#include "Modules/ConfirmEmail/ConfirmEmailViewController.h"

namespace quorvex {

void ConfirmEmailViewController::clearCode()
{
    m_codeControl->setText({});
    setFocusedControl(m_codeControl);
    // Reported outright, so that the presenter's copy of the code and the submit button follow the
    // emptied field.
    m_output->didChangeCode({});
}

void ConfirmEmailViewController::prepareView()
{
    addDescriptionLabel();

    m_codeControl = contentView()->add<kit::TextControl>();
    m_codeControl->textView()->setInputMethodHints(Qt::ImhNoAutoUppercase | Qt::ImhSensitiveData);
    m_codeControl->onChange([this](const QString& code) { m_output->didChangeCode(code); });
    setFocusedControl(m_codeControl);

    addResendCodeButton(contentView(), kit::ButtonStyle::leadingLink);

    m_submitButton = footerView()->add<kit::Button>();
    m_submitButton->onPress([this] { m_output->didPressSubmit(); });
}

} // namespace quorvex
