#include "Modules/ConfirmScope/ConsentViewController.h"

#include "Modules/ConfirmScope/ConfirmScopeTexts.h"
#include "Platform/Kit/Kit.h"

namespace quorvex {

void ConsentViewController::setConfirmScopeViewModel(const ConfirmScopeViewModel& model)
{
    m_header->setText(model.header);
    m_lines->setParagraphs(model.lines, kit::Space::single);
    // The header names the list for a screen reader, as it introduces the lines to one who sees them.
    m_lines->setAccessibleName(kit::shownPart(model.header));
    m_lines->setVisible(!model.lines.isEmpty());
}

void ConsentViewController::addConsent(ConfirmScopeViewOutput& output)
{
    // A server may ask for thousands of rights: their lines are rows of a list, which lays out only those in sight.
    auto* request = contentView()->add<kit::Stack>(Qt::Vertical, kit::Space::single);
    m_header = request->add<kit::Label>();
    m_lines = request->add<kit::ListView>();
    m_lines->hide();

    auto* allowButton = footerView()->add<kit::Button>(ConfirmScopeTexts::allowTitle);
    allowButton->onPress([&output] { output.allowButtonDidPress(); });
    auto* forbidButton = footerView()->add<kit::Button>(ConfirmScopeTexts::forbidTitle, kit::ButtonStyle::secondary);
    forbidButton->onPress([&output] { output.forbidButtonDidPress(); });
}

} // namespace quorvex
