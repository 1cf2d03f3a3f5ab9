#pragma once

// The contract between a step screen and the flow that made it.

#include "UIComponents/Process/Dependencies.h"

#include <Quorvex/Ui/ProcessModuleInput.h>
#include <Quorvex/Ui/ViewController.h>

namespace quorvex {

/// A screen as its assembly makes it. The view owns all the rest, the input included.
struct ProcessModule {
    std::unique_ptr<kit::ViewController> view;
    ProcessModuleInput* input = nullptr;
};

/// The side of a screen that hears how the restart it asked for went.
class ExpirableProcessValidatorInput : public virtual Referable {
public:
    /// The restart failed: hides the indicator and shows the error.
    virtual void processError(const Error& error) = 0;
};

/// Whoever shows step screens. Screens hold it weakly.
///
/// The two reports of a process never destroy the screen before they return. Any other call of a module output may, so
/// it must be the last thing that its caller does.
class ProcessModuleOutput : public virtual Referable {
public:
    virtual void processModuleDidReceive(ProcessModuleInput& module, const Process& process) = 0;
    /// Follows the report of a process that the screen has started.
    virtual void processModuleDidReceiveProfiledSessionId(ProcessModuleInput&, const QString& /*sessionId*/) {}

    /// The user wants a new process of that kind in place of the screen's own. The screen's indicator is on.
    virtual void expirableProcessValidatorDidRequireRestartProcess(ExpirableProcessValidatorInput& validator,
                                                                   ProcessType processType) = 0;
};

} // namespace quorvex
