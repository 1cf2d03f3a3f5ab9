#pragma once

#include "Coordinators/ChangeFlow.h"

namespace quorvex {

/// A change of password. It runs no recovery of its own: when the service demands one, its owner is asked for it.
class ChangePasswordFlow final : public ChangeFlow {
public:
    struct Reports {
        ProcessFlow::Reports common;
        DidSucceed didSucceed;
        /// The service demands a recovery. The flow is still on the screen.
        std::function<void()> didRequirePasswordRecovery;
    };

    ChangePasswordFlow(const Config& config, const QString& oauthToken, const std::optional<QString>& uid,
                       const Customization& customization, Reports reports);

private:
    using Kinds = FlowKinds<ChangePasswordProcess>;
    using RequiredPasswordRecovery = ProcessFailureError::RequiredPasswordRecovery;

    bool finishIfDone(const Process& process) override;
    ProcessModule makeModule(const Process& process) override;
    void enterPasswordModuleDidPressPasswordRecovery(ProcessModuleInput& module) override;
    void simpleInformationModuleDidPressSubmit() override;

    const std::function<void()> m_didRequirePasswordRecovery;
    bool m_didPressPasswordRecovery = false;
};

} // namespace quorvex
