#include "Coordinators/ChangeFlow.h"

#include "Platform/Kit/UserAction.h"

namespace quorvex {

ChangeFlow::ChangeFlow(ProcessType processType, const Config& config, const QString& oauthToken,
                       const std::optional<QString>& uid, const Customization& customization, Reports reports)
    : ProcessFlow(processType, {.config = config, .customization = customization, .oauthToken = oauthToken, .uid = uid},
                  std::move(reports))
{
}

bool ChangeFlow::finishIfDone(const Process& process)
{
    const auto* success = process.stepAs<step::Success>();
    if (success)
        kit::callHandler(didSucceed, success->account);
    return success != nullptr;
}

} // namespace quorvex
