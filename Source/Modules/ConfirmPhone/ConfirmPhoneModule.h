#pragma once

// The screen that takes a code sent by SMS.

#include "UIComponents/Process/ProcessModule.h"

namespace quorvex {

struct ConfirmPhoneModuleInputData {
    StepContext step;
    QString phone;
    qint64 codeLength;
    QDateTime possibleResendTime;
    Customization::ConfirmScreen customization;
};

namespace ConfirmPhoneAssembly {

ProcessModule makeModule(const ConfirmPhoneModuleInputData& inputData, ProcessModuleOutput* moduleOutput);

} // namespace ConfirmPhoneAssembly
} // namespace quorvex
