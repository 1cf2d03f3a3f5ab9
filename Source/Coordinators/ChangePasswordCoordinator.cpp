#include "Coordinators/ChangeFlow.h"
#include "Platform/Kit/UserAction.h"

#include <Quorvex/Ui/ChangePasswordCoordinator.h>

namespace quorvex {

/// It runs no recovery of its own: when the service demands one, the host is asked for it.
class ChangePasswordFlow final : public ChangeFlow {
public:
    ChangePasswordFlow(const Config& config, const QString& oauthToken, const std::optional<QString>& uid,
                       const Customization& customization)
        : ChangeFlow(ProcessType::changePassword, config, oauthToken, uid, customization)
    {
    }

    std::function<void()> didRequirePasswordRecovery;

private:
    using RequiredPasswordRecovery = ProcessFailureError::RequiredPasswordRecovery;

    /// The password screen tells the service by itself; the answer comes as the next process.
    void enterPasswordModuleDidPressPasswordRecovery(ProcessModuleInput&) override
    {
        m_didPressPasswordRecovery = true;
    }

    bool finishIfDone(const Process& process) override
    {
        // One who has just asked for a recovery needs no screen that suggests one.
        const auto error = process.failureError();
        if (!std::exchange(m_didPressPasswordRecovery, false) || !error || !error->is<RequiredPasswordRecovery>())
            return ChangeFlow::finishIfDone(process);
        kit::callHandler(didRequirePasswordRecovery);
        return true;
    }

    void simpleInformationModuleDidPressSubmit() override
    {
        if (showsFailure<RequiredPasswordRecovery>())
            kit::callHandler(didRequirePasswordRecovery);
        else
            ChangeFlow::simpleInformationModuleDidPressSubmit();
    }

    bool m_didPressPasswordRecovery = false;
};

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
