#pragma once

#include "Models/Event.h"
#include "Platform/Async/CalledAtOnce.h"
#include "UIComponents/Process/ExpirableProcessValidator.h"
#include "UIComponents/Process/ScreenPresenter.h"
#include "UIComponents/Process/StepInteractor.h"

namespace quorvex {

/// Hands a process that `module` has started to `output`, if there is one, and then its profiled session id.
void reportStartedProcess(ProcessModuleInput& module, ProcessModuleOutput* output, const Started<Process>& started);

/// The base of every step presenter: what all steps do alike, so that an action reads as its intent.
///
///     runStep([this] { return m_interactor.submitIdentifier(m_identifier); }, &Presenter::didFail);
class ProcessPresenter : public ScreenPresenter {
protected:
    /// A request is called before `runStep` or `runStart` returns, or not at all, so it may capture by reference.
    using StepRequest = CalledAtOnce<Promise<Process>()>;
    using StartRequest = CalledAtOnce<Promise<Started<Process>>()>;
    using OnProcess = std::function<void(const Process&)>;
    /// What one happening is called in each kind of process that reports it.
    struct EventByProcess {
        std::optional<EventName> enrollment;
        std::optional<EventName> login;
        std::optional<EventName> migration;
    };

    ProcessPresenter(kit::ViewInput& view, const StepContext& step, ProcessModuleOutput* moduleOutput,
                     kit::ActivityStyle activityStyle = kit::ActivityStyle::cloudy);

    /// Sends a step as `runRequest` does, unless the process has expired: then the restart alert shows over the
    /// indicator. The next process goes to `onProcess`, or else to the module output.
    void runStep(const StepRequest& request, OnFailure onFailure = {}, OnProcess onProcess = {});

    template <class Presenter>
    void runStep(const StepRequest& request, void (Presenter::*onFailure)(const Error&))
    {
        runStep(request, std::bind_front(onFailure, static_cast<Presenter*>(this)));
    }

    /// Starts another process, however old the screen's own is, and hands it to the module output.
    void runStart(const StartRequest& request, OnFailure onFailure = {});

    /// Shows the indicator, and tells whether a request may follow: none is in flight and the process has not expired.
    [[nodiscard]] bool beginStep();

    void report(const Process& process);
    /// Tracks the event of the screen's own kind of process, if there is one.
    void trackByProcess(const EventByProcess& events) const;

    [[nodiscard]] const Dependencies& dependencies() const { return m_interactor.dependencies(); }
    [[nodiscard]] const Config& config() const { return dependencies().config; }
    [[nodiscard]] const Customization& customization() const { return dependencies().customization; }
    [[nodiscard]] ProcessType processType() const { return m_interactor.processId().type; }

    StepInteractor m_interactor;
    ExpirableProcessValidator m_validator;

private:
    WeakRef<ProcessModuleOutput> m_processOutput;
};

} // namespace quorvex
