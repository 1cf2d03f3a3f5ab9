/*
 * Ends a signed-in user's process: at the Success step the changed account goes to m_didSucceed
 * and finishIfDone answers true.
 */
#include "Coordinators/ChangeFlow.h"

#include "Platform/Kit/UserAction.h"

namespace quorvex {

ChangeFlow::ChangeFlow(ProcessType processType, const Config& config, const QString& oauthToken,
                       const std::optional<QString>& uid, const Customization& customization, Reports reports,
                       DidSucceed didSucceed)
    : ProcessFlow(processType, {.config = config, .customization = customization, .oauthToken = oauthToken, .uid = uid},
                  std::move(reports))
    , m_didSucceed(std::move(didSucceed))
{
}

bool ChangeFlow::finishIfDone(const Process& process)
{
    // Null for any other step, a failure included; the process then doesn't count as done.
    const auto* success = process.stepAs<step::Success>();
    if (success)
        kit::callHandler(m_didSucceed, success->account);
    return success != nullptr;
}

} // namespace quorvex
