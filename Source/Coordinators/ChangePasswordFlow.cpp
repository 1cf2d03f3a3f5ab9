#include "Coordinators/ChangePasswordFlow.h"

#include "Coordinators/CommonStepScreens.h"
#include "Platform/Kit/UserAction.h"

namespace quorvex {

ChangePasswordFlow::ChangePasswordFlow(const Config& config, const QString& oauthToken,
                                       const std::optional<QString>& uid, const Customization& customization,
                                       Reports reports)
    : ChangeFlow(Kinds::only(), config, oauthToken, uid, customization, std::move(reports.common),
                 std::move(reports.didSucceed))
    , m_didRequirePasswordRecovery(std::move(reports.didRequirePasswordRecovery))
{
}

ProcessModule ChangePasswordFlow::makeModule(const Process& process)
{
    return Kinds::screenFor(process, FinishesAt<step::Success>{}, CommonStepScreens(stepContext(process), *this));
}

/// The password screen tells the service by itself; the answer comes as the next process.
void ChangePasswordFlow::enterPasswordModuleDidPressPasswordRecovery(ProcessModuleInput&)
{
    m_didPressPasswordRecovery = true;
}

bool ChangePasswordFlow::finishIfDone(const Process& process)
{
    // One who has just asked for a recovery needs no screen that suggests one.
    const auto error = process.failureError();
    if (!std::exchange(m_didPressPasswordRecovery, false) || !error || !error->is<RequiredPasswordRecovery>())
        return ChangeFlow::finishIfDone(process);
    kit::callHandler(m_didRequirePasswordRecovery);
    return true;
}

void ChangePasswordFlow::simpleInformationModuleDidPressSubmit()
{
    if (showsFailure<RequiredPasswordRecovery>())
        kit::callHandler(m_didRequirePasswordRecovery);
    else
        ChangeFlow::simpleInformationModuleDidPressSubmit();
}

} // namespace quorvex
