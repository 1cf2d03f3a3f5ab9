#pragma once

// How screens and flows reach the service. A screen serves several kinds of process; the choice among their mediators
// is made here and in `StepInteractor`, once. What a kind does not have, or has only with a user's token that is
// missing, is a `DefaultError`.

#include "Models/RequestBodies.h"
#include "Platform/Async/Promise.h"
#include "Services/Process/StartedProcess.h"
#include "UIComponents/Process/Dependencies.h"

namespace quorvex {

class ProcessMediators;

/// Starts processes. Each mediator is made on first use and kept; destroying the interactor cancels what is under way.
class ProcessInteractor {
public:
    using Start = Promise<Started<Process>>;

    explicit ProcessInteractor(const Dependencies& dependencies);
    ~ProcessInteractor();

    [[nodiscard]] const Dependencies& dependencies() const { return m_dependencies; }

    /// The plain start of that kind. A login or an enrollment may continue an earlier login through a provider.
    Start startProcess(ProcessType type, const std::optional<QString>& loginOauthProcessId = {});
    Start startLogin(const LoginType& type);
    Start startMigration(const MigrationType& type);

protected:
    const Dependencies m_dependencies;
    const std::unique_ptr<ProcessMediators> m_mediators;
};

} // namespace quorvex
