#pragma once

// The screen that ends a password recovery which found no account.

#include "UIComponents/Process/ProcessModule.h"

namespace quorvex {

struct AccountForRecoveryNotFoundModuleInputData {
    bool shouldShowEnrollmentButton;
};

class AccountForRecoveryNotFoundModuleOutput : public virtual Referable {
public:
    virtual void accountForRecoveryNotFoundModuleDidPressEnrollment() = 0;
};

namespace AccountForRecoveryNotFoundAssembly {

ProcessModule makeModule(const AccountForRecoveryNotFoundModuleInputData& inputData,
                         AccountForRecoveryNotFoundModuleOutput* moduleOutput);

} // namespace AccountForRecoveryNotFoundAssembly
} // namespace quorvex
