#pragma once

// The screen that takes the account's present password.

#include "UIComponents/Process/ProcessModule.h"

namespace quorvex {

struct EnterPasswordModuleInputData {
    StepContext step;
    std::optional<UnauthorizedAccount> account; ///< Whose password it is, if the service says.
};

class EnterPasswordModuleOutput : public virtual ProcessModuleOutput {
public:
    /// It never destroys the screen before it returns.
    virtual void enterPasswordModuleDidPressPasswordRecovery(ProcessModuleInput& module) = 0;
};

namespace EnterPasswordAssembly {

ProcessModule makeModule(const EnterPasswordModuleInputData& inputData, EnterPasswordModuleOutput* moduleOutput);

} // namespace EnterPasswordAssembly
} // namespace quorvex
