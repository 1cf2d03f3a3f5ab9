#pragma once

#include "Coordinators/ProcessFlow.h"

namespace quorvex {

/// A signed-in user's process, which ends with the changed account.
class ChangeFlow : public ProcessFlow {
public:
    std::function<void(const UserAccount&)> didSucceed;

protected:
    ChangeFlow(ProcessType processType, const Config& config, const QString& oauthToken,
               const std::optional<QString>& uid, const Customization& customization, Reports reports);

    bool finishIfDone(const Process& process) override;
};

} // namespace quorvex
