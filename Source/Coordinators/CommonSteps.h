#pragma once

#include "UIComponents/Process/ProcessModule.h"

namespace quorvex {

class ProcessFlow;

/// The screen of a step that several flows have. Throws `ProcessCoordinatorException` for any other step.
[[nodiscard]] ProcessModule makeCommonStepModule(const Process& process, const StepContext& context, ProcessFlow& flow);

} // namespace quorvex
