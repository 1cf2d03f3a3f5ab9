#include "Coordinators/PasswordRecoveryFlow.h"

#include <Quorvex/Ui/PasswordRecoveryCoordinator.h>

namespace quorvex {

PasswordRecoveryCoordinator::PasswordRecoveryCoordinator(const Config& config, const Customization& customization,
                                                         bool isAccountAuthorized, ProcessModuleInput* callerModule)
    : m_callerModule(callerModule)
    , m_flow(std::make_unique<PasswordRecoveryFlow>(config, customization, isAccountAuthorized))
{
    using Delegate = PasswordRecoveryCoordinatorDelegate;
    m_flow->reports = {
        .didPrepareProcess = toDelegate(this, &Delegate::passwordRecoveryCoordinatorDidPrepareProcess),
        .didFailPrepareProcess = toDelegate(this, &Delegate::passwordRecoveryCoordinatorDidFailPrepareProcessWithError),
        .didFail = toDelegate(this, &Delegate::passwordRecoveryCoordinatorDidFailureWith),
        .didPressClose = toDelegate(this, &Delegate::passwordRecoveryCoordinatorDidCancel),
    };
    m_flow->didSucceed = toDelegate(this, &Delegate::passwordRecoveryCoordinatorDidSuccessProcess);
    m_flow->didRequireEnrollment = toDelegate(this, &Delegate::passwordRecoveryCoordinatorDidRequireEnrollment);
}

PasswordRecoveryCoordinator::~PasswordRecoveryCoordinator() = default;

void PasswordRecoveryCoordinator::prepareProcess()
{
    m_flow->prepareProcess();
}

std::unique_ptr<kit::ViewController> PasswordRecoveryCoordinator::makeInitialViewController()
{
    return m_flow->makeInitialViewController();
}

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
