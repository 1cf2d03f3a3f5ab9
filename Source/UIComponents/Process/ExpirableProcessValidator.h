#pragma once

#include "Platform/Kit/ViewInput.h"
#include "UIComponents/Process/ProcessModule.h"

namespace quorvex {

/// Keeps a screen from continuing a process that has expired, and has the process restarted once the user has been
/// told.
class ExpirableProcessValidator final : public ExpirableProcessValidatorInput {
public:
    /// `view` must outlive it.
    ExpirableProcessValidator(kit::ViewInput& view, ProcessModuleOutput* output, const StepContext& step);

    /// If so, the restart alert is showing; there is never more than one.
    bool checkIfProcessExpired();

    /// Shows the indicator and asks for a new process, with no alert. It may destroy the screen.
    void requireRestart();

    void setExpirationTime(const QDateTime& expirationTime) { m_expirationTime = expirationTime; }

    void processError(const Error& error) override;

private:
    void presentRestartAlert();

    kit::ViewInput& m_view;
    WeakRef<ProcessModuleOutput> m_output;
    ProcessType m_processType;
    QDateTime m_expirationTime;
    ServerTimeProviderPtr m_serverTimeProvider;
    /// Lives as long as the alert does, which the flow may also close unanswered.
    std::weak_ptr<void> m_alert;
};

} // namespace quorvex
