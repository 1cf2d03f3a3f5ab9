#include "Coordinators/ChangeEmailFlow.h"

#include "Coordinators/CommonStepScreens.h"
#include "Platform/Kit/UserAction.h"

namespace quorvex {

ChangeEmailFlow::ChangeEmailFlow(const Config& config, const QString& oauthToken, const std::optional<QString>& uid,
                                 bool oldEmailIsEmpty, const Customization& customization, Reports reports)
    : ChangeFlow(ProcessType::changeEmail, config, oauthToken, uid, customization, std::move(reports))
    , m_oldEmailIsEmpty(oldEmailIsEmpty)
{
}

ProcessModule ChangeEmailFlow::makeModule(const Process& process)
{
    const StepContext context = stepContext(process);
    using Preset = SetEmailModuleInputData::Preset;
    return screenFor<ChangeEmailProcess>(
        process,
        [&](const step::SetEmail&) {
            return SetEmailAssembly::makeModule({context, m_oldEmailIsEmpty ? Preset::addEmail : Preset::editEmail},
                                                this);
        },
        FinishesAt<step::Success>{}, CommonStepScreens(context, *this));
}

void ChangeEmailFlow::enterPasswordModuleDidPressPasswordRecovery(ProcessModuleInput&)
{
    m_recovery = std::make_unique<PasswordRecoveryFlow>(config(), customization(), /*isAccountAuthorized=*/true,
                                                        Reports{.didPressClose = [this] { closeRecovery(); }});
    m_recovery->didSucceed = [this] {
        closeRecovery();
        kit::callHandler(didRecoverPassword);
    };
    m_recovery->runOver(*navigationController());
}

void ChangeEmailFlow::closeRecovery()
{
    std::exchange(m_recovery, nullptr)->dismiss();
}

} // namespace quorvex
