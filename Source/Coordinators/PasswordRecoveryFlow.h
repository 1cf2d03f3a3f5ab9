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
    PasswordRecoveryFlow(const Config& config, const Customization& customization, bool isAccountAuthorized,
                         Reports reports);

    [[nodiscard]] bool hasRequiredEnrollment() const { return m_hasRequiredEnrollment; }

    std::function<void()> didSucceed;
    std::function<void()> didRequireEnrollment;

private:
    bool finishIfDone(const Process& process) override;
    ProcessModule makeModule(const Process& process) override;
    void didPressClose() override;
    void didDismiss() override;

    void accountForRecoveryNotFoundModuleDidPressEnrollment() override;
    void changePasswordInformationModuleDidPressSubmit() override;
    void changePasswordInformationModuleDidDismiss() override;

    const bool m_isAccountAuthorized;
    bool m_hasRequiredEnrollment = false;
    /// The user dismissed the success screen. The same dismissal reaches the navigation controller next, and is no
    /// cancel.
    bool m_hasDismissedSuccess = false;
};

} // namespace quorvex
