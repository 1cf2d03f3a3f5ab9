#include "Coordinators/ChangePhoneFlow.h"

#include <Quorvex/Ui/ChangePhoneCoordinator.h>

namespace quorvex {

ChangePhoneCoordinator::ChangePhoneCoordinator(const Config& config, const QString& oauthToken,
                                               const std::optional<QString>& uid, const Customization& customization,
                                               QWidget* rootController)
    : m_flow(std::make_unique<ChangePhoneFlow>(config, oauthToken, uid, customization, rootController))
{
    using Delegate = ChangePhoneCoordinatorDelegate;
    // The delegate must outlast its own call, even if it lets go of the coordinator that holds it.
    const auto toKeptDelegate = [this](auto operation) {
        return [this, operation](const auto&... arguments) {
            if (const std::shared_ptr kept = m_delegate)
                (kept.get()->*operation)(*this, arguments...);
        };
    };
    m_flow->reports.didPrepareProcess = toKeptDelegate(&Delegate::changePhoneCoordinatorDidPrepareProcess);
    m_flow->reports.didFailPrepareProcess =
        toKeptDelegate(&Delegate::changePhoneCoordinatorDidFailPrepareProcessWithError);
    m_flow->reports.didFail = toKeptDelegate(&Delegate::changePhoneCoordinatorDidFailureWith);
    m_flow->didCancel = toKeptDelegate(&Delegate::changePhoneCoordinatorDidCancel);
    m_flow->didSucceed = toKeptDelegate(&Delegate::changePhoneCoordinatorDidSuccessWith);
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
