#pragma once

// The screen that stops the user with a title, a text and one button. It only reports; its output decides.

#include "UIComponents/Process/ProcessModule.h"

namespace quorvex {

struct SimpleInformationModuleInputData {
    QString title;
    QString text;
    QString buttonTitle;
};

class SimpleInformationModuleOutput : public virtual Referable {
public:
    virtual void simpleInformationModuleDidPressClose() = 0;
    virtual void simpleInformationModuleDidPressSubmit() = 0;
    /// The user dismissed the navigation controller that holds the screen. That controller's own handler follows.
    virtual void simpleInformationModuleDidDismiss() {}
};

namespace SimpleInformationAssembly {

ProcessModule makeModule(const SimpleInformationModuleInputData& inputData,
                         SimpleInformationModuleOutput* moduleOutput);

} // namespace SimpleInformationAssembly
} // namespace quorvex
