/*
 * Gives the host a change of password by owning a ChangePasswordFlow, handing it the calls and
 * binding its reports to the delegate.
 */
#include "Coordinators/ChangePasswordFlow.h"

#include <Quorvex/Ui/ChangePasswordCoordinator.h>

namespace quorvex {
namespace {

ChangePasswordFlow::Reports reportsOf(ChangePasswordCoordinator& coordinator)
{
    using Delegate = ChangePasswordCoordinatorDelegate;
    // The flow reports didRequirePasswordRecovery from two places, on the answer that follows the
    // user's own request and from the button of the failure screen. Both reach the same delegate
    // method.
    return {.common = reportsToDelegate(coordinator, &Delegate::changePasswordCoordinatorDidPrepareProcess,
                                        &Delegate::changePasswordCoordinatorDidFailPrepareProcessWith,
                                        &Delegate::changePasswordCoordinatorDidFailureWith,
                                        &Delegate::changePasswordCoordinatorDidCancel),
            .didSucceed = reportToDelegate(coordinator, &Delegate::changePasswordCoordinatorDidSuccessWith),
            .didRequirePasswordRecovery =
                reportToDelegate(coordinator, &Delegate::changePasswordCoordinatorDidRequirePasswordRecovery)};
}

} // namespace

// The reports are bound to this coordinator, which owns the flow and so outlives it.
ChangePasswordCoordinator::ChangePasswordCoordinator(const Config& config, const QString& oauthToken,
                                                     const std::optional<QString>& uid,
                                                     const Customization& customization)
    : m_flow(std::make_unique<ChangePasswordFlow>(config, oauthToken, uid, customization, reportsOf(*this)))
{
}

// Defined where ChangePasswordFlow is complete, so that the unique_ptr can delete it.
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
