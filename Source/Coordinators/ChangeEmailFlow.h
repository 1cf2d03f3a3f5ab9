#pragma once

#include "Coordinators/ChangeFlow.h"
#include "Coordinators/PasswordRecoveryFlow.h"

namespace quorvex {

/// A change of e-mail, or the adding of one after a sign-in.
class ChangeEmailFlow final : public ChangeFlow {
public:
    ChangeEmailFlow(const Config& config, const QString& oauthToken, const std::optional<QString>& uid,
                    bool oldEmailIsEmpty, const Customization& customization, Reports reports);

    std::function<void()> didRecoverPassword;

private:
    ProcessModule makeModule(const Process& process) override;
    void enterPasswordModuleDidPressPasswordRecovery(ProcessModuleInput& module) override;
    void closeRecovery();

    const bool m_oldEmailIsEmpty;
    std::unique_ptr<PasswordRecoveryFlow> m_recovery;
};

} // namespace quorvex
