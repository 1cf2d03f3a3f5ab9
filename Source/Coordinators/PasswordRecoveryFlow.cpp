#include "Coordinators/PasswordRecoveryFlow.h"

#include "Coordinators/CommonStepScreens.h"
#include "Modules/EnterPhone/EnterPhoneModule.h"
#include "Platform/Kit/UserAction.h"

namespace quorvex {

PasswordRecoveryFlow::PasswordRecoveryFlow(const Config& config, const Customization& customization,
                                           bool isAccountAuthorized)
    : ProcessFlow(ProcessType::passwordRecovery, {.config = config, .customization = customization})
    , m_isAccountAuthorized(isAccountAuthorized)
{
}

bool PasswordRecoveryFlow::finishIfDone(const Process& process)
{
    if (!process.stepAs<step::RecoverySuccess>() || customization().password.showPasswordRecoverySucess)
        return false;
    kit::callHandler(didSucceed);
    return true;
}

ProcessModule PasswordRecoveryFlow::makeModule(const Process& process)
{
    const StepContext context = stepContext(process);
    const CommonStepScreens common(context, *this);
    return screenFor<PasswordRecoveryProcess>(
        process, [&](const step::EnterPhone&) { return EnterPhoneAssembly::makeModule({context}, this); },
        [&](const step::Failure& step) {
            if (!step.error.is<ProcessFailureError::AccountForRecoveryNotFound>())
                return common(step);
            return AccountForRecoveryNotFoundAssembly::makeModule(
                {.shouldShowEnrollmentButton = !m_isAccountAuthorized}, this);
        },
        [&](const step::RecoverySuccess&) { return ChangePasswordInformationAssembly::makeModule(this); }, common);
}

void PasswordRecoveryFlow::accountForRecoveryNotFoundModuleDidPressEnrollment()
{
    m_hasRequiredEnrollment = true;
    kit::callHandler(didRequireEnrollment);
}

void PasswordRecoveryFlow::changePasswordInformationModuleDidPressSubmit()
{
    kit::callHandler(didSucceed);
}

void PasswordRecoveryFlow::changePasswordInformationModuleDidDismiss()
{
    reports.didDismiss = nullptr; // The same dismissal reaches the navigation controller next; it is no cancel.
    kit::callHandler(didSucceed);
}

} // namespace quorvex
