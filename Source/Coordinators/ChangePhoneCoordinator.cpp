#include "Coordinators/ChangePhoneFlow.h"

#include <Quorvex/Ui/ChangePhoneCoordinator.h>

namespace quorvex {

/// The flow reports its close button and a dismissal by the user as a cancel, and so leaves those of its reports out.
ChangePhoneCoordinator::ChangePhoneCoordinator(const Config& config, const QString& oauthToken,
                                               const std::optional<QString>& uid, const Customization& customization,
                                               QWidget* rootController)
    : m_flow(std::make_unique<ChangePhoneFlow>(config, oauthToken, uid, customization, rootController, [this] {
        using Delegate = ChangePhoneCoordinatorDelegate;
        // A copy of the delegate's pointer: it outlasts its own call, even if it lets go of the coordinator that holds
        // it.
        const auto delegate = [this] { return m_delegate; };
        const auto self = std::ref(*this);
        return ChangePhoneFlow::Reports{
            .common = {.didPrepareProcess = telling(delegate, &Delegate::changePhoneCoordinatorDidPrepareProcess, self),
                       .didFailPrepareProcess =
                           telling(delegate, &Delegate::changePhoneCoordinatorDidFailPrepareProcessWithError, self),
                       .didFail = telling(delegate, &Delegate::changePhoneCoordinatorDidFailureWith, self)},
            .didSucceed = telling(delegate, &Delegate::changePhoneCoordinatorDidSuccessWith, self),
            .didCancel = telling(delegate, &Delegate::changePhoneCoordinatorDidCancel, self)};
    }()))
{
}

ChangePhoneCoordinator::~ChangePhoneCoordinator() = default;

void ChangePhoneCoordinator::prepareProcess()
{
    m_flow->prepareProcess();
}

void ChangePhoneCoordinator::start()
{
    m_flow->start();
}

void ChangePhoneCoordinator::dismiss()
{
    m_flow->close();
}

} // namespace quorvex
