#pragma once

// The first screen of a flow that was not prepared: it starts the process, and offers to try again if that fails.

#include "UIComponents/Process/ProcessModule.h"

namespace quorvex {

struct StartProcessModuleInputData {
    ProcessType processType;
    Dependencies dependencies;
};

namespace StartProcessAssembly {

ProcessModule makeModule(const StartProcessModuleInputData& inputData, ProcessModuleOutput* moduleOutput);

} // namespace StartProcessAssembly
} // namespace quorvex
