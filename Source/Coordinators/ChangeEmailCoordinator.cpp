#include "Coordinators/ChangeEmailFlow.h"

#include <Quorvex/Ui/ChangeEmailCoordinator.h>

namespace quorvex {
namespace {

ProcessFlow::Reports reportsOf(ChangeEmailCoordinator& coordinator)
{
    using Delegate = ChangeEmailCoordinatorDelegate;
    return reportsToDelegate(coordinator, &Delegate::changeEmailCoordinatorDidPrepareProcess,
                             &Delegate::changeEmailCoordinatorDidFailPrepareProcessWithError,
                             &Delegate::changeEmailCoordinatorDidFailureWith,
                             &Delegate::changeEmailCoordinatorDidCancel);
}

} // namespace

ChangeEmailCoordinator::ChangeEmailCoordinator(const Config& config, const QString& oauthToken,
                                               const std::optional<QString>& uid, bool oldEmailIsEmpty,
                                               const Customization& customization)
    : m_flow(
        std::make_unique<ChangeEmailFlow>(config, oauthToken, uid, oldEmailIsEmpty, customization, reportsOf(*this)))
{
    using Delegate = ChangeEmailCoordinatorDelegate;
    const auto delegate = [this] { return m_delegate; };
    m_flow->didSucceed = telling(delegate, &Delegate::changeEmailCoordinatorDidSuccessWith, std::ref(*this));
    m_flow->didRecoverPassword =
        telling(delegate, &Delegate::changeEmailCoordinatorDidRecoverPassword, std::ref(*this));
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
