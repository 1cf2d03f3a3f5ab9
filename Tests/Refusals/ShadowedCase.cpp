// The common screens put ahead of a recovery's own cases take its failures, so the recovery's own case for them is
// never reached.

#include "Coordinators/CommonStepScreens.h"

namespace quorvex::probe {

ProcessModule screenOf(const Process& process, const CommonStepScreens& common)
{
    return FlowKinds<PasswordRecoveryProcess>::screenFor(
        process, common, [](const step::EnterPhone&) { return ProcessModule{}; },
        [](const step::Failure&) { return ProcessModule{}; },
        [](const step::RecoverySuccess&) { return ProcessModule{}; });
}

} // namespace quorvex::probe
