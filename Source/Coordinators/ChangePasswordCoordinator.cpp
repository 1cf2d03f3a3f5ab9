#include "Coordinators/ChangePasswordFlow.h"

#include <Quorvex/Ui/ChangePasswordCoordinator.h>

namespace quorvex {
namespace {

ProcessFlow::Reports reportsOf(ChangePasswordCoordinator& coordinator)
{
    using Delegate = ChangePasswordCoordinatorDelegate;
    return reportsToDelegate(coordinator, &Delegate::changePasswordCoordinatorDidPrepareProcess,
                             &Delegate::changePasswordCoordinatorDidFailPrepareProcessWith,
                             &Delegate::changePasswordCoordinatorDidFailureWith,
                             &Delegate::changePasswordCoordinatorDidCancel);
}

} // namespace

ChangePasswordCoordinator::ChangePasswordCoordinator(const Config& config, const QString& oauthToken,
                                                     const std::optional<QString>& uid,
                                                     const Customization& customization)
    : m_flow(std::make_unique<ChangePasswordFlow>(config, oauthToken, uid, customization, reportsOf(*this)))
{
    using Delegate = ChangePasswordCoordinatorDelegate;
    const auto delegate = [this] { return m_delegate; };
    m_flow->didSucceed = telling(delegate, &Delegate::changePasswordCoordinatorDidSuccessWith, std::ref(*this));
    m_flow->didRequirePasswordRecovery =
        telling(delegate, &Delegate::changePasswordCoordinatorDidRequirePasswordRecovery, std::ref(*this));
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
