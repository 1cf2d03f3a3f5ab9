/*
 * Builds the name field and the submit button and passes typing and presses on to the presenter.
 * Both controls must exist before setupView runs, as it disables the button.
 */
#include "Modules/DisplayName/DisplayNameViewController.h"

#include "Modules/DisplayName/DisplayNameTexts.h"

namespace quorvex {

void DisplayNameViewController::prepareView()
{
    m_nameControl = contentView()->add<kit::TextControl>();
    m_nameControl->setTopHint(DisplayNameTexts::topHint);
    m_nameControl->onChange([this](const QString& name) { m_output->didChangeName(name); });
    setFocusedControl(m_nameControl);

    m_submitButton = footerView()->add<kit::Button>(DisplayNameTexts::submitButtonTitle);
    m_submitButton->onPress([this] { m_output->didPressSubmit(); });
}

} // namespace quorvex
