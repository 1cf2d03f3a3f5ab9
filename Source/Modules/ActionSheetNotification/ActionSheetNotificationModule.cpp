#include "Modules/ActionSheetNotification/ActionSheetNotificationModule.h"

#include "Platform/Kit/Kit.h"
#include "UIComponents/Process/Telling.h"

namespace quorvex {
namespace {

class ActionSheetNotificationViewController final : public kit::ScrollViewController {
public:
    ActionSheetNotificationViewController(const ActionSheetNotificationModuleInputData& info,
                                          const std::function<void()>& didSubmit)
    {
        setAccessibleName(info.title);
        contentView()->add<kit::Label>(info.title, kit::TextStyle::title3);
        if (info.subtitle)
            contentView()->add<kit::Label>(*info.subtitle);
        footerView()->add<kit::Button>(info.buttonTitle)->onPress(didSubmit);
        onUserDismiss(didSubmit);
    }
};

} // namespace

std::unique_ptr<kit::ViewController>
ActionSheetNotificationAssembly::makeModule(const ActionSheetNotificationModuleInputData& inputData,
                                            ActionSheetNotificationModuleOutput* output)
{
    return std::make_unique<ActionSheetNotificationViewController>(
        inputData,
        telling(WeakRef(output), &ActionSheetNotificationModuleOutput::actionSheetSuccessNotificationModuleDidSubmit));
}

} // namespace quorvex
