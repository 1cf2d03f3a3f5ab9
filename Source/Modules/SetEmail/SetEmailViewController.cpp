#include "Modules/SetEmail/SetEmailViewController.h"

#include "Modules/SetEmail/SetEmailTexts.h"

namespace quorvex {

void SetEmailViewController::prepareView()
{
    m_emailControl = contentView()->add<kit::TextControl>();
    m_emailControl->setPlaceholder(SetEmailTexts::emailPlaceholder);
    m_emailControl->textView()->setInputMethodHints(Qt::ImhEmailCharactersOnly | Qt::ImhNoAutoUppercase);
    m_emailControl->onChange([this](const QString& text) { m_output->didChangeEmail(text); });
    setFocusedControl(m_emailControl);

    m_descriptionLabel = contentView()->add<kit::Label>(QString(), kit::TextStyle::body, kit::Color::secondary);

    m_offersItem = footerView()->add<kit::SwitchItemView>();
    m_offersItem->hide();
    m_offersItem->onToggle([this](bool isOn) { m_output->didChangeOffersItemState(isOn); });

    m_submitButton = footerView()->add<kit::Button>();
    m_submitButton->onPress([this] { m_output->didPressSubmit(); });
}

void SetEmailViewController::setOffersItem(const QString& title)
{
    m_offersItem->setTitle(title);
    m_offersItem->show();
}

} // namespace quorvex
