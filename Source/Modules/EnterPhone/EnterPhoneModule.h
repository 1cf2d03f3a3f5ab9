#pragma once

// The screen that takes the phone of the account whose password is to be recovered.

#include "UIComponents/Process/ProcessModule.h"

namespace quorvex {

struct EnterPhoneModuleInputData {
    StepContext step;
};

namespace EnterPhoneAssembly {

ProcessModule makeModule(const EnterPhoneModuleInputData& inputData, ProcessModuleOutput* moduleOutput);

} // namespace EnterPhoneAssembly
} // namespace quorvex
