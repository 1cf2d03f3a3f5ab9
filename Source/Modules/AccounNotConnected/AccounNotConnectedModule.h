#pragma once

// The screen for a provider's account that is bound to no profile.

#include "UIComponents/Process/ProcessModule.h"

namespace quorvex {

struct AccounNotConnectedModuleInputData {
    QString processId;
    AuthorizationProcessType::SocialAccount socialAccount;
    std::optional<QString> phone;
    std::optional<QString> email;
    Customization customization;
};

class AccounNotConnectedModuleOutput : public virtual Referable {
public:
    /// Both serve every provider.
    virtual void appleAccounNotConnectedModuleDidPressEnroll(const QString& processId) = 0;
    virtual void appleAccounNotConnectedModuleDidPressLogin(const QString& processId) = 0;
};

namespace AccounNotConnectedAssembly {

ProcessModule makeModule(const AccounNotConnectedModuleInputData& inputData,
                         AccounNotConnectedModuleOutput* moduleOutput);

} // namespace AccounNotConnectedAssembly
} // namespace quorvex
