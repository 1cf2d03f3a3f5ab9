/*
 * Runs a password recovery and decides when it counts as a success. If the customization shows the
 * success screen, success is reported when the user submits or dismisses that screen; if not,
 * finishIfDone() reports it as soon as the step arrives. A missing account leads to a screen of
 * its own, from which the user may ask for enrollment.
 */
#include "Coordinators/PasswordRecoveryFlow.h"

#include "Coordinators/CommonStepScreens.h"
#include "Modules/EnterPhone/EnterPhoneModule.h"
#include "Platform/Kit/UserAction.h"

namespace quorvex {

PasswordRecoveryFlow::PasswordRecoveryFlow(const Config& config, const Customization& customization,
                                           bool isAccountAuthorized, Reports reports)
    : ProcessFlow(Kinds::only(), {.config = config, .customization = customization}, std::move(reports.common))
    , m_didSucceed(std::move(reports.didSucceed))
    , m_didRequireEnrollment(std::move(reports.didRequireEnrollment))
    , m_isAccountAuthorized(isAccountAuthorized)
{
}

bool PasswordRecoveryFlow::finishIfDone(const Process& process)
{
    // Returning false lets advanceTo() go on to make a screen, which for a success is the success
    // screen.
    if (!process.stepAs<step::RecoverySuccess>() || customization().password.showPasswordRecoverySucess)
        return false;
    kit::callHandler(m_didSucceed);
    return true;
}

ProcessModule PasswordRecoveryFlow::makeModule(const Process& process)
{
    const StepContext context = stepContext(process);
    const CommonStepScreens common(context, *this);
    return Kinds::screenFor(
        process, [&](const step::EnterPhone&) { return EnterPhoneAssembly::makeModule({context}, this); },
        [&](const step::Failure& step) {
            // Only a missing account is special here. Other failures get the common screen, or its
            // exception if they have no texts.
            if (!step.error.is<ProcessFailureError::AccountForRecoveryNotFound>())
                return common(step);
            return AccountForRecoveryNotFoundAssembly::makeModule(
                {.shouldShowEnrollmentButton = !m_isAccountAuthorized}, this);
        },
        [&](const step::RecoverySuccess&) { return ChangePasswordInformationAssembly::makeModule(this); }, common);
}

/// What the user was typing is dropped, and the keyboard is free for the screen that the host shows next.
void PasswordRecoveryFlow::didPressClose()
{
    if (navigationController())
        kit::endEditing(*navigationController());
    ProcessFlow::didPressClose();
}

void PasswordRecoveryFlow::didDismiss()
{
    if (!m_hasDismissedSuccess)
        ProcessFlow::didDismiss();
}

void PasswordRecoveryFlow::accountForRecoveryNotFoundModuleDidPressEnrollment()
{
    // Set before the report, because the coordinator lets activity and notifications through only
    // with this flag, and the host may ask for them from within its handler.
    m_hasRequiredEnrollment = true;
    kit::callHandler(m_didRequireEnrollment);
}

void PasswordRecoveryFlow::changePasswordInformationModuleDidPressSubmit()
{
    kit::callHandler(m_didSucceed);
}

void PasswordRecoveryFlow::changePasswordInformationModuleDidDismiss()
{
    // Set before the report, so that didDismiss() stays silent even if the handler itself sets off
    // the dismissal of the navigation controller.
    m_hasDismissedSuccess = true;
    kit::callHandler(m_didSucceed);
}

} // namespace quorvex
