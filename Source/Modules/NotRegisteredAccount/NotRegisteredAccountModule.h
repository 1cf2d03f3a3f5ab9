#pragma once

// The screen for a Drumveld user who has no profile to migrate.

#include "UIComponents/Process/ProcessModule.h"

namespace quorvex {

struct NotRegisteredAccountModuleInputData {
    Dependencies dependencies;
};

namespace NotRegisteredAccountAssembly {

ProcessModule makeModule(const NotRegisteredAccountModuleInputData& inputData, ProcessModuleOutput* moduleOutput);

} // namespace NotRegisteredAccountAssembly
} // namespace quorvex
