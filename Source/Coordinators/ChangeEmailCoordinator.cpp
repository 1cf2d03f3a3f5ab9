/*
 * Gives the host a change of e-mail: the coordinator owns a ChangeEmailFlow, passes calls on to
 * it, and has the flow's reports bound to its delegate.
 */
#include "Coordinators/ChangeEmailFlow.h"

#include <Quorvex/Ui/ChangeEmailCoordinator.h>

namespace quorvex {
namespace {

// A recovered password has a report of its own, apart from the success, since the recovery doesn't
// change the e-mail and carries no account.
ChangeEmailFlow::Reports reportsOf(ChangeEmailCoordinator& coordinator)
{
    using Delegate = ChangeEmailCoordinatorDelegate;
    return {.common = reportsToDelegate(coordinator, &Delegate::changeEmailCoordinatorDidPrepareProcess,
                                        &Delegate::changeEmailCoordinatorDidFailPrepareProcessWithError,
                                        &Delegate::changeEmailCoordinatorDidFailureWith,
                                        &Delegate::changeEmailCoordinatorDidCancel),
            .didSucceed = reportToDelegate(coordinator, &Delegate::changeEmailCoordinatorDidSuccessWith),
            .didRecoverPassword = reportToDelegate(coordinator, &Delegate::changeEmailCoordinatorDidRecoverPassword)};
}

} // namespace

// oldEmailIsEmpty picks between the adding and the editing form of the e-mail screen.
ChangeEmailCoordinator::ChangeEmailCoordinator(const Config& config, const QString& oauthToken,
                                               const std::optional<QString>& uid, bool oldEmailIsEmpty,
                                               const Customization& customization)
    : m_flow(
        std::make_unique<ChangeEmailFlow>(config, oauthToken, uid, oldEmailIsEmpty, customization, reportsOf(*this)))
{
}

// Defined where ChangeEmailFlow is complete, so that the unique_ptr can delete it.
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
