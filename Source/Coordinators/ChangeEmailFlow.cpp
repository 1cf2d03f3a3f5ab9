/*
 * Shows the steps of an e-mail change and runs a password recovery over them when the user asks
 * for one. ChangeFlow reports the success; this class adds the e-mail screen and owns the
 * recovery, which closeRecovery ends.
 */
#include "Coordinators/ChangeEmailFlow.h"

#include "Coordinators/CommonStepScreens.h"
#include "Platform/Kit/UserAction.h"

namespace quorvex {

ChangeEmailFlow::ChangeEmailFlow(const Config& config, const QString& oauthToken, const std::optional<QString>& uid,
                                 bool oldEmailIsEmpty, const Customization& customization, Reports reports)
    : ChangeFlow(Kinds::only(), config, oauthToken, uid, customization, std::move(reports.common),
                 std::move(reports.didSucceed))
    , m_oldEmailIsEmpty(oldEmailIsEmpty)
    , m_didRecoverPassword(std::move(reports.didRecoverPassword))
{
}

ProcessModule ChangeEmailFlow::makeModule(const Process& process)
{
    const StepContext context = stepContext(process);
    using Preset = SetEmailModuleInputData::Preset;
    return Kinds::screenFor(
        process,
        [&](const step::SetEmail&) {
            // AuthorizationFlow passes true for an account without an e-mail, which gives
            // addEmail.
            return SetEmailAssembly::makeModule({context, m_oldEmailIsEmpty ? Preset::addEmail : Preset::editEmail},
                                                this);
        },
        FinishesAt<step::Success>{}, CommonStepScreens(context, *this));
}

void ChangeEmailFlow::enterPasswordModuleDidPressPasswordRecovery(ProcessModuleInput&)
{
    m_recovery = std::make_unique<PasswordRecoveryFlow>(
        config(), customization(), /*isAccountAuthorized=*/true,
        PasswordRecoveryFlow::Reports{.common = {.didPressClose = [this] { closeRecovery(); }}, .didSucceed = [this] {
                                          // The recovery goes first, so that the owner hears of it
                                          // with this flow on the screen again.
                                          closeRecovery();
                                          kit::callHandler(m_didRecoverPassword);
                                      }});
    m_recovery->runOver(*navigationController());
}

void ChangeEmailFlow::closeRecovery()
{
    // The member is null before dismiss runs; the recovery itself is destroyed when the statement
    // ends.
    std::exchange(m_recovery, nullptr)->dismiss();
}

} // namespace quorvex
