#pragma once

// The screen that ends a successful password recovery.

#include "UIComponents/Process/ProcessModule.h"

namespace quorvex {

class ChangePasswordInformationModuleOutput : public virtual Referable {
public:
    virtual void changePasswordInformationModuleDidPressSubmit() = 0;
    virtual void changePasswordInformationModuleDidDismiss() = 0;
};

namespace ChangePasswordInformationAssembly {

ProcessModule makeModule(ChangePasswordInformationModuleOutput* moduleOutput);

} // namespace ChangePasswordInformationAssembly
} // namespace quorvex
