#pragma once

#include "Coordinators/ProcessFlow.h"

namespace quorvex {

/// A signed-in user's process, which ends with the changed account.
class ChangeFlow : public ProcessFlow {
public:
    /// The change is made. The flow is still on the screen.
    using DidSucceed = std::function<void(const UserAccount&)>;

protected:
    ChangeFlow(ProcessType processType, const Config& config, const QString& oauthToken,
               const std::optional<QString>& uid, const Customization& customization, Reports reports,
               DidSucceed didSucceed);

    bool finishIfDone(const Process& process) override;

private:
    const DidSucceed m_didSucceed;
};

} // namespace quorvex
