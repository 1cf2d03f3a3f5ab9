#pragma once

// The screen that takes a new password.

#include "UIComponents/Process/ProcessModule.h"

namespace quorvex {

struct SetPasswordModuleInputData {
    StepContext step;
    UserAgreement userAgreement;
};

namespace SetPasswordAssembly {

ProcessModule makeModule(const SetPasswordModuleInputData& inputData, ProcessModuleOutput* moduleOutput);

} // namespace SetPasswordAssembly
} // namespace quorvex
