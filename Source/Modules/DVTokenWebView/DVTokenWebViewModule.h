#pragma once

// Drumveld's own sign-in page, from which a migration gets its token.

#include "UIComponents/Process/ProcessModule.h"

namespace quorvex {

struct DVTokenWebViewModuleInputData {
    StepContext step;
};

namespace DVTokenWebViewAssembly {

/// Throws `ProcessCoordinatorException` if the host has no Drumveld client id.
ProcessModule makeModule(const DVTokenWebViewModuleInputData& inputData, ProcessModuleOutput* moduleOutput);

} // namespace DVTokenWebViewAssembly
} // namespace quorvex
