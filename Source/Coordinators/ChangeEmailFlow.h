#pragma once

#include "Coordinators/ChangeFlow.h"
#include "Coordinators/PasswordRecoveryFlow.h"

namespace quorvex {

/// A change of e-mail, or the adding of one after a sign-in.
class ChangeEmailFlow final : public ChangeFlow {
public:
    struct Reports {
        ProcessFlow::Reports common;
        DidSucceed didSucceed;
        /// The user recovered the password in a flow over this one, which has gone; this one is still on the screen.
        std::function<void()> didRecoverPassword;
    };

    ChangeEmailFlow(const Config& config, const QString& oauthToken, const std::optional<QString>& uid,
                    bool oldEmailIsEmpty, const Customization& customization, Reports reports);

private:
    using Kinds = FlowKinds<ChangeEmailProcess>;

    ProcessModule makeModule(const Process& process) override;
    void enterPasswordModuleDidPressPasswordRecovery(ProcessModuleInput& module) override;
    void closeRecovery();

    const bool m_oldEmailIsEmpty;
    const std::function<void()> m_didRecoverPassword;
    std::unique_ptr<PasswordRecoveryFlow> m_recovery;
};

} // namespace quorvex
