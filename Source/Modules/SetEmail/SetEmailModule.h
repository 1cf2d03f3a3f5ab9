#pragma once

// The screen that takes a new e-mail.

#include "UIComponents/Process/ProcessModule.h"

namespace quorvex {

struct SetEmailModuleInputData {
    /// Which texts the screen shows.
    enum class Preset { enrollment, migration, addEmail, editEmail };

    StepContext step;
    Preset preset;
    std::optional<QString> prefilledEmail;
};

class SetEmailModuleOutput : public virtual ProcessModuleOutput {
public:
    /// Comes just before the next process, and never destroys the screen.
    virtual void setEmailModuleDidAcceptOffers(bool isAccepted) = 0;
};

namespace SetEmailAssembly {

ProcessModule makeModule(const SetEmailModuleInputData& inputData, SetEmailModuleOutput* moduleOutput);

} // namespace SetEmailAssembly
} // namespace quorvex
