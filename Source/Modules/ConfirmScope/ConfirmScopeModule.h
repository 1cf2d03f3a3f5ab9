#pragma once

// The screen on which the user grants the rights that an application asks for.

#include "UIComponents/Process/ProcessModule.h"

namespace quorvex {

struct ConfirmScopeModuleInputData {
    StepContext step;
    ApplicationInfo applicationInfo;
};

namespace ConfirmScopeAssembly {

ProcessModule makeModule(const ConfirmScopeModuleInputData& inputData, ProcessModuleOutput* moduleOutput);

} // namespace ConfirmScopeAssembly
} // namespace quorvex
