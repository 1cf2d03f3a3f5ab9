#include "UIComponents/Process/ProcessPresenter.h"

namespace quorvex {

void reportStartedProcess(ProcessModuleInput& module, ProcessModuleOutput* output, const Started<Process>& started)
{
    if (!output)
        return;
    output->processModuleDidReceive(module, started.process);
    if (started.profiledSessionId)
        output->processModuleDidReceiveProfiledSessionId(module, *started.profiledSessionId);
}

ProcessPresenter::ProcessPresenter(kit::ViewInput& view, const StepContext& step, ProcessModuleOutput* moduleOutput,
                                   kit::ActivityStyle activityStyle)
    : ScreenPresenter(view, activityStyle)
    , m_interactor(step)
    , m_validator(view, moduleOutput, step)
    , m_processOutput(moduleOutput)
{
}

void ProcessPresenter::runStep(const StepRequest& request, OnFailure onFailure, OnProcess onProcess)
{
    if (!beginStep())
        return;
    if (!onProcess)
        onProcess = [this](const Process& process) { report(process); };
    runRequest(request, std::move(onProcess), std::move(onFailure));
}

void ProcessPresenter::runStart(const StartRequest& request, OnFailure onFailure)
{
    const auto onStarted = [this](const Started<Process>& started) {
        reportStartedProcess(*this, m_processOutput.get(), started);
    };
    runRequest(request, onStarted, std::move(onFailure));
}

bool ProcessPresenter::beginStep()
{
    if (isRequestInFlight())
        return false;
    showActivity();
    return !m_validator.checkIfProcessExpired();
}

void ProcessPresenter::report(const Process& process)
{
    if (m_processOutput)
        m_processOutput->processModuleDidReceive(*this, process);
}

void ProcessPresenter::trackByProcess(const EventByProcess& events) const
{
    if (processType() == ProcessType::enrollment && events.enrollment)
        trackLater(config(), *events.enrollment);
    else if (processType() == ProcessType::login && events.login)
        trackLater(config(), *events.login);
    else if (processType() == ProcessType::migration && events.migration)
        trackLater(config(), *events.migration);
}

} // namespace quorvex
