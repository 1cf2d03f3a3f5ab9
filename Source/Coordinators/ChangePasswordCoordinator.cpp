#include "Coordinators/ChangePasswordFlow.h"

#include <Quorvex/Ui/ChangePasswordCoordinator.h>

namespace quorvex {

ChangePasswordCoordinator::ChangePasswordCoordinator(const Config& config, const QString& oauthToken,
                                                     const std::optional<QString>& uid,
                                                     const Customization& customization)
    : m_flow(std::make_unique<ChangePasswordFlow>(config, oauthToken, uid, customization))
{
    using Delegate = ChangePasswordCoordinatorDelegate;
    m_flow->reports = {
        .didPrepareProcess = toDelegate(this, &Delegate::changePasswordCoordinatorDidPrepareProcess),
        .didFailPrepareProcess = toDelegate(this, &Delegate::changePasswordCoordinatorDidFailPrepareProcessWith),
        .didFail = toDelegate(this, &Delegate::changePasswordCoordinatorDidFailureWith),
        .didPressClose = toDelegate(this, &Delegate::changePasswordCoordinatorDidCancel),
    };
    m_flow->didSucceed = toDelegate(this, &Delegate::changePasswordCoordinatorDidSuccessWith);
    m_flow->didRequirePasswordRecovery =
        toDelegate(this, &Delegate::changePasswordCoordinatorDidRequirePasswordRecovery);
}

ChangePasswordCoordinator::~ChangePasswordCoordinator() = default;

void ChangePasswordCoordinator::prepareProcess()
{
    m_flow->prepareProcess();
}

std::unique_ptr<kit::ViewController> ChangePasswordCoordinator::makeInitialViewController()
{
    return m_flow->makeInitialViewController();
}

} // namespace quorvex
