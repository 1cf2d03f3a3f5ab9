#pragma once

// A short notice with one button, to be presented as a bottom sheet.

#include <Quorvex/Ui/Referable.h>
#include <Quorvex/Ui/ViewController.h>

namespace quorvex {

struct ActionSheetNotificationModuleInputData {
    QString title;
    std::optional<QString> subtitle;
    QString buttonTitle;
};

class ActionSheetNotificationModuleOutput : public virtual Referable {
public:
    /// The user has pressed the button, which closes nothing, or has dismissed the notice.
    virtual void actionSheetSuccessNotificationModuleDidSubmit() = 0;
};

namespace ActionSheetNotificationAssembly {

std::unique_ptr<kit::ViewController> makeModule(const ActionSheetNotificationModuleInputData& inputData,
                                                ActionSheetNotificationModuleOutput* output);

} // namespace ActionSheetNotificationAssembly
} // namespace quorvex
