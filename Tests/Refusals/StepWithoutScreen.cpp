// A change of phone that forgets the step at which it finishes.

#include "Coordinators/CommonStepScreens.h"

namespace quorvex::probe {

ProcessModule screenOf(const Process& process, const CommonStepScreens& common)
{
    return FlowKinds<ChangePhoneProcess>::screenFor(process, common);
}

} // namespace quorvex::probe
