#include "Coordinators/ChangeEmailFlow.h"

#include <Quorvex/Ui/ChangeEmailCoordinator.h>

namespace quorvex {

ChangeEmailCoordinator::ChangeEmailCoordinator(const Config& config, const QString& oauthToken,
                                               const std::optional<QString>& uid, bool oldEmailIsEmpty,
                                               const Customization& customization)
    : m_flow(std::make_unique<ChangeEmailFlow>(config, oauthToken, uid, oldEmailIsEmpty, customization))
{
    using Delegate = ChangeEmailCoordinatorDelegate;
    m_flow->reports = {
        .didPrepareProcess = toDelegate(this, &Delegate::changeEmailCoordinatorDidPrepareProcess),
        .didFailPrepareProcess = toDelegate(this, &Delegate::changeEmailCoordinatorDidFailPrepareProcessWithError),
        .didFail = toDelegate(this, &Delegate::changeEmailCoordinatorDidFailureWith),
        .didPressClose = toDelegate(this, &Delegate::changeEmailCoordinatorDidCancel),
    };
    m_flow->didSucceed = toDelegate(this, &Delegate::changeEmailCoordinatorDidSuccessWith);
    m_flow->didRecoverPassword = toDelegate(this, &Delegate::changeEmailCoordinatorDidRecoverPassword);
}

ChangeEmailCoordinator::~ChangeEmailCoordinator() = default;

void ChangeEmailCoordinator::prepareProcess()
{
    m_flow->prepareProcess();
}

std::unique_ptr<kit::ViewController> ChangeEmailCoordinator::makeInitialViewController()
{
    return m_flow->makeInitialViewController();
}

} // namespace quorvex
