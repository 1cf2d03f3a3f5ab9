#include "Modules/NotRegisteredAccount/NotRegisteredAccountViewController.h"

#include "Modules/NotRegisteredAccount/NotRegisteredAccountTexts.h"
#include "Platform/Kit/Kit.h"

namespace quorvex {

void NotRegisteredAccountViewController::prepareView()
{
    namespace Texts = NotRegisteredAccountTexts;
    constexpr auto disclosure = kit::ListRow::Accessory::disclosure;

    setTitle(Texts::title);
    contentView()->add<kit::Label>(Texts::text, kit::TextStyle::body, kit::Color::secondary);
    contentView()->add<kit::ListView>()->setRows({
        {.title = Texts::faq, .accessory = disclosure, .onPress = [this] { m_output->didPressFaq(); }},
        {.title = Texts::support, .accessory = disclosure, .onPress = [this] { m_output->didPressSupport(); }},
    });
    footerView()->add<kit::Button>(Texts::enrollmentButtonTitle)->onPress([this] { m_output->didPressEnrollment(); });
}

} // namespace quorvex
