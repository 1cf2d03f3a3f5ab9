#pragma once

#include "Coordinators/ChangeFlow.h"

namespace quorvex {

/// A change of password. It runs no recovery of its own: when the service demands one, its owner is asked for it.
class ChangePasswordFlow final : public ChangeFlow {
public:
    ChangePasswordFlow(const Config& config, const QString& oauthToken, const std::optional<QString>& uid,
                       const Customization& customization, Reports reports);

    std::function<void()> didRequirePasswordRecovery;

private:
    using RequiredPasswordRecovery = ProcessFailureError::RequiredPasswordRecovery;

    bool finishIfDone(const Process& process) override;
    ProcessModule makeModule(const Process& process) override;
    void enterPasswordModuleDidPressPasswordRecovery(ProcessModuleInput& module) override;
    void simpleInformationModuleDidPressSubmit() override;

    bool m_didPressPasswordRecovery = false;
};

} // namespace quorvex
