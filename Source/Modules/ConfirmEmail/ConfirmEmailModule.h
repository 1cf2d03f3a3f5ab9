#pragma once

// The screen that takes a code sent by e-mail.

#include "UIComponents/Process/ProcessModule.h"

namespace quorvex {

struct ConfirmEmailModuleInputData {
    StepContext step;
    QString email;
    bool isCurrentUserAccountEmail;
    QDateTime possibleResendTime;
    Customization::ConfirmScreen customization;
};

namespace ConfirmEmailAssembly {

ProcessModule makeModule(const ConfirmEmailModuleInputData& inputData, ProcessModuleOutput* moduleOutput);

} // namespace ConfirmEmailAssembly
} // namespace quorvex
