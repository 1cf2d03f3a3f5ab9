#pragma once

// The screen on which the user picks one of several accounts.

#include "UIComponents/Process/ProcessModule.h"

namespace quorvex {

struct AccountListModuleInputData {
    StepContext step;
    std::vector<UnauthorizedAccount> accounts;
};

namespace AccountListAssembly {

ProcessModule makeModule(const AccountListModuleInputData& inputData, ProcessModuleOutput* moduleOutput);

} // namespace AccountListAssembly
} // namespace quorvex
