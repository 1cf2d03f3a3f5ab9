/*
 * Pairs a check mark with the text of a rule and recolours both as the rule is met or not.
 */
#include "Platform/Kit/CheckRequirementView.h"

#include "Platform/System/Localized.h"

namespace quorvex::kit {
namespace {

constexpr Localized requirementMet{"Kit.CheckRequirement.met", "Выполнено"};

} // namespace

CheckRequirementView::CheckRequirementView(const QString& description)
    : Stack(Qt::Horizontal, Space::single)
    , m_checkmark(add<ImageView>(image("ic_ok_m")))
    , m_description(add<Label>(description))
{
    // Gives both parts their unmet colours from the start.
    setChecked(false);
}

void CheckRequirementView::setChecked(bool isChecked)
{
    m_checkmark->setTint(isChecked ? Color::tint : Color::ghost);
    m_description->setColor(isChecked ? Color::primary : Color::secondary);
    // A screen reader can't tell the colours, so the met state is also put into words.
    m_description->setAccessibleDescription(isChecked ? requirementMet.text() : QString());
}

} // namespace quorvex::kit
