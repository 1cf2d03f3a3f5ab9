#pragma once

#include "Coordinators/ProcessFlow.h"
#include "Modules/AccountForRecoveryNotFound/AccountForRecoveryNotFoundModule.h"
#include "Modules/ChangePasswordInformation/ChangePasswordInformationModule.h"

namespace quorvex {

/// A password recovery, alone or over the password screen of another flow.
class PasswordRecoveryFlow final : public ProcessFlow,
                                   public AccountForRecoveryNotFoundModuleOutput,
                                   public ChangePasswordInformationModuleOutput {
public:
    struct Reports {
        ProcessFlow::Reports common;
        /// The password is new. The flow may still be on the screen.
        std::function<void()> didSucceed;
        /// The user wants to register, there being no account to recover.
        std::function<void()> didRequireEnrollment;
    };

    PasswordRecoveryFlow(const Config& config, const Customization& customization, bool isAccountAuthorized,
                         Reports reports);

    [[nodiscard]] bool hasRequiredEnrollment() const { return m_hasRequiredEnrollment; }

private:
    using Kinds = FlowKinds<PasswordRecoveryProcess>;

    bool finishIfDone(const Process& process) override;
    ProcessModule makeModule(const Process& process) override;
    void didPressClose() override;
    void didDismiss() override;

    void accountForRecoveryNotFoundModuleDidPressEnrollment() override;
    void changePasswordInformationModuleDidPressSubmit() override;
    void changePasswordInformationModuleDidDismiss() override;

    const std::function<void()> m_didSucceed;
    const std::function<void()> m_didRequireEnrollment;
    const bool m_isAccountAuthorized;
    bool m_hasRequiredEnrollment = false;
    /// The user dismissed the success screen. The same dismissal reaches the navigation controller next, and is no
    /// cancel.
    bool m_hasDismissedSuccess = false;
};

} // namespace quorvex
