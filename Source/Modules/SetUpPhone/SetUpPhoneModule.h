#pragma once

// The screen that takes a new phone with its country.

#include "UIComponents/Process/ProcessModule.h"

namespace quorvex {

struct SetUpPhoneModuleInputData {
    StepContext step;
    std::vector<CountryCallingCode> countries;
    std::optional<PrefilledPhone> prefilledPhone; ///< What the service proposes.
};

class SetUpPhoneModuleOutput : public virtual ProcessModuleOutput {
public:
    /// Comes just before the next process, and never destroys the screen.
    virtual void setUpPhoneModuleDidAcceptOffers(bool isAccepted) = 0;
};

namespace SetUpPhoneAssembly {

ProcessModule makeModule(const SetUpPhoneModuleInputData& inputData, SetUpPhoneModuleOutput* moduleOutput);

} // namespace SetUpPhoneAssembly
} // namespace quorvex
