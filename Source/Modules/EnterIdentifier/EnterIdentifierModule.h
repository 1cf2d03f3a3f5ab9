#pragma once

// The first screen of a sign-in: the phone or e-mail, and the banner that invites to migrate from Drumveld.

#include "UIComponents/Process/ProcessModule.h"

namespace quorvex {

struct EnterIdentifierModuleInputData {
    StepContext step;
};

namespace EnterIdentifierAssembly {

ProcessModule makeModule(const EnterIdentifierModuleInputData& inputData, ProcessModuleOutput* moduleOutput);

} // namespace EnterIdentifierAssembly
} // namespace quorvex
