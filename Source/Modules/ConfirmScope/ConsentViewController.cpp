#include "Modules/ConfirmScope/ConsentViewController.h"

#include "Modules/ConfirmScope/ConfirmScopeTexts.h"
#include "Platform/Kit/Kit.h"

namespace quorvex {

void ConsentViewController::setConfirmScopeViewModel(const ConfirmScopeViewModel& model)
{
    m_request->clear();
    m_request->add<kit::Label>(model.header);
    for (const QString& line : model.lines)
        m_request->add<kit::Label>(line);
}

void ConsentViewController::addConsent(ConfirmScopeViewOutput& output)
{
    m_request = contentView()->add<kit::Stack>(Qt::Vertical, kit::Space::single);

    auto* allowButton = footerView()->add<kit::Button>(ConfirmScopeTexts::allowTitle);
    allowButton->onPress([&output] { output.allowButtonDidPress(); });
    auto* forbidButton = footerView()->add<kit::Button>(ConfirmScopeTexts::forbidTitle, kit::ButtonStyle::secondary);
    forbidButton->onPress([&output] { output.forbidButtonDidPress(); });
}

} // namespace quorvex
