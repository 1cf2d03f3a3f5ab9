// A change of phone has no step at which the user enters one, so a case for that step is a mistake.

#include "Coordinators/StepScreens.h"

namespace quorvex::probe {

struct ChangePhoneScreens {
    ProcessModule operator()(const step::Unknown&) const { return {}; }
    ProcessModule operator()(const step::ConfirmPhone&) const { return {}; }
    ProcessModule operator()(const step::SetPhone&) const { return {}; }
    ProcessModule operator()(const step::Failure&) const { return {}; }
};

ProcessModule screenOf(const Process& process)
{
    return FlowKinds<ChangePhoneProcess>::screenFor(process, ChangePhoneScreens{}, FinishesAt<step::Success>{},
                                                    FinishesAt<step::EnterPhone>{});
}

} // namespace quorvex::probe
