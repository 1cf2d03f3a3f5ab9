#include "Modules/EnterPhone/EnterPhoneViewController.h"

#include "Modules/EnterPhone/EnterPhoneTexts.h"

namespace quorvex {

void EnterPhoneViewController::prepareView()
{
    setTitle(EnterPhoneTexts::title);

    auto* phoneControl = contentView()->add<kit::TextControl>(EnterPhoneTexts::phoneControlTopHint);
    phoneControl->setPlaceholder(EnterPhoneTexts::phonePlaceholder);
    phoneControl->textView()->setObjectName("phone.textView");
    phoneControl->textView()->setInputMethodHints(Qt::ImhDialableCharactersOnly);
    phoneControl->onChange([this](const QString& text) { m_output->didChangePhone(text); });
    setFocusedControl(phoneControl);

    m_submitButton = footerView()->add<kit::Button>(EnterPhoneTexts::submitButtonTitle);
    m_submitButton->setObjectName("getSms.button");
    m_submitButton->onPress([this] { m_output->didPressSubmit(); });

    m_noAccessButton =
        footerView()->add<kit::Button>(EnterPhoneTexts::noAccessButtonTitle, kit::ButtonStyle::secondary);
    m_noAccessButton->setObjectName("noAccess.button");
    m_noAccessButton->onPress([this] { m_output->didPressNoAccess(); });
}

} // namespace quorvex
