/*
 * Passes the host's calls on to a PasswordRecoveryFlow and the flow's reports back to the
 * coordinator's delegate. The calls that show activity or a notification act on the flow's
 * screens, and have an effect only after the user has asked there to enroll.
 */
#include "Coordinators/PasswordRecoveryFlow.h"

#include <Quorvex/Ui/PasswordRecoveryCoordinator.h>

namespace quorvex {
namespace {

// Called from the constructor's initializer list, while the coordinator is still being built, so
// nothing here may rely on a complete coordinator.
PasswordRecoveryFlow::Reports reportsOf(PasswordRecoveryCoordinator& coordinator)
{
    using Delegate = PasswordRecoveryCoordinatorDelegate;
    return {.common = reportsToDelegate(coordinator, &Delegate::passwordRecoveryCoordinatorDidPrepareProcess,
                                        &Delegate::passwordRecoveryCoordinatorDidFailPrepareProcessWithError,
                                        &Delegate::passwordRecoveryCoordinatorDidFailureWith,
                                        &Delegate::passwordRecoveryCoordinatorDidCancel),
            .didSucceed = reportToDelegate(coordinator, &Delegate::passwordRecoveryCoordinatorDidSuccessProcess),
            .didRequireEnrollment =
                reportToDelegate(coordinator, &Delegate::passwordRecoveryCoordinatorDidRequireEnrollment)};
}

} // namespace

PasswordRecoveryCoordinator::PasswordRecoveryCoordinator(const Config& config, const Customization& customization,
                                                         bool isAccountAuthorized, ProcessModuleInput* callerModule)
    : m_callerModule(callerModule)
    , m_flow(std::make_unique<PasswordRecoveryFlow>(config, customization, isAccountAuthorized, reportsOf(*this)))
{
}

// Defaulted here, where the flow's header is included, because unique_ptr can delete only a
// complete type.
PasswordRecoveryCoordinator::~PasswordRecoveryCoordinator() = default;

void PasswordRecoveryCoordinator::prepareProcess()
{
    m_flow->prepareProcess();
}

std::unique_ptr<kit::ViewController> PasswordRecoveryCoordinator::makeInitialViewController()
{
    return m_flow->makeInitialViewController();
}

// The flow sets this condition when enrollment is pressed and does not clear it again. Before that
// the call is silently ignored.
void PasswordRecoveryCoordinator::showActivity()
{
    if (m_flow->hasRequiredEnrollment())
        m_flow->showActivity();
}

void PasswordRecoveryCoordinator::hideActivity()
{
    if (m_flow->hasRequiredEnrollment())
        m_flow->hideActivity();
}

// Goes through the other overload, so that the enrollment condition is tested in one place for
// notifications and error messages alike.
void PasswordRecoveryCoordinator::present(const PresentableNotification& notification)
{
    present(notification, {});
}

void PasswordRecoveryCoordinator::present(const PresentableNotification& notification,
                                          const QString& accessibilityIdentifier)
{
    if (m_flow->hasRequiredEnrollment())
        m_flow->presentNotification(notification, accessibilityIdentifier);
}

void PasswordRecoveryCoordinator::presentErrorWith(const QString& message)
{
    present({.message = message});
}

} // namespace quorvex
