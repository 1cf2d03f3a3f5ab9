#include "Coordinators/PasswordRecoveryFlow.h"

#include "Modules/EnterPhone/EnterPhoneModule.h"
#include "Platform/Kit/ActivityIndicator.h"
#include "Platform/Kit/Toast.h"
#include "Platform/Kit/UserAction.h"
#include "UIComponents/Process/Notifications.h"

namespace quorvex {

PasswordRecoveryFlow::PasswordRecoveryFlow(const Config& config, const Customization& customization,
                                           bool isAccountAuthorized)
    : ProcessFlow(ProcessType::passwordRecovery, {.config = config, .customization = customization})
    , m_isAccountAuthorized(isAccountAuthorized)
{
}

void PasswordRecoveryFlow::runOver(kit::ViewController& parent)
{
    const auto showError = [over = QPointer(&parent)](const Error& error) {
        if (!over)
            return;
        kit::hideActivity(*over);
        kit::presentNotification(*over, notificationFor(error));
    };
    reports.didFailPrepareProcess = showError;
    reports.didFail = showError;
    reports.didPrepareProcess = [this, over = QPointer(&parent), showError] {
        if (!over)
            return;
        kit::hideActivity(*over);
        try {
            over->present(makeInitialViewController());
        } catch (const ProcessCoordinatorException& exception) {
            showError(exception.error());
        }
    };
    kit::showActivity(parent);
    prepareProcess();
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
    if (process.stepAs<step::EnterPhone>())
        return EnterPhoneAssembly::makeModule({stepContext(process)}, this);
    if (const auto error = process.failureError();
        error && error->is<ProcessFailureError::AccountForRecoveryNotFound>())
        return AccountForRecoveryNotFoundAssembly::makeModule({.shouldShowEnrollmentButton = !m_isAccountAuthorized},
                                                              this);
    if (process.stepAs<step::RecoverySuccess>())
        return ChangePasswordInformationAssembly::makeModule(this);
    return ProcessFlow::makeModule(process);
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
