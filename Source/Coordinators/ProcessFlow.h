#pragma once

#include "Coordinators/StepScreens.h"
#include "Modules/EnterPassword/EnterPasswordModule.h"
#include "Modules/SetEmail/SetEmailModule.h"
#include "Modules/SetUpPhone/SetUpPhoneModule.h"
#include "Modules/SimpleInformation/SimpleInformationModule.h"
#include "Platform/Kit/UserAction.h"
#include "Platform/Kit/ViewInput.h"
#include "Services/Process/StartedProcess.h"
#include "UIComponents/Process/Telling.h"

#include <Quorvex/Ui/NavigationController.h>
#include <Quorvex/Ui/ProcessCoordinatorError.h>

namespace quorvex {

/// What the five coordinators share: the life cycle of a process, the screens of the common steps, the back stack,
/// restarts and the failure screen. Main thread only.
///
/// A report may destroy the flow, so it is always the last thing that a function does.
class ProcessFlow : public QObject,
                    public EnterPasswordModuleOutput,
                    public SetUpPhoneModuleOutput,
                    public SetEmailModuleOutput,
                    public SimpleInformationModuleOutput {
public:
    /// How a flow speaks to its owner: a public coordinator, the profile, or the flow that it is part of. The owner
    /// gives them once, when it makes the flow, and any may be left out. A flow with outcomes of its own has reports
    /// of its own, which hold these beside those outcomes.
    struct Reports {
        std::function<void()> didPrepareProcess;
        std::function<void(const Error&)> didFailPrepareProcess;
        std::function<void(const Error&)> didFail;
        /// The user pressed the close button. The flow is still on the screen.
        std::function<void()> didPressClose;
        /// The user dismissed the flow.
        std::function<void()> didDismiss;
        /// The flow dismissed itself from its failure screen.
        std::function<void()> didCloseAtFailure;
    };

    ~ProcessFlow() override;

    void prepareProcess();

    /// Throws `ProcessCoordinatorException`.
    [[nodiscard]] std::unique_ptr<kit::ViewController> makeInitialViewController();

    /// Prepares the process under the indicator of `parent`, and presents the flow over it. The preparation is reported
    /// only if it fails. A failure that the reports leave out shows on whichever screen is in front.
    void runOver(kit::ViewController& parent, kit::ActivityStyle style = kit::ActivityStyle::cloudy);

    [[nodiscard]] bool hasStarted() const { return m_state == State::started; }

    /// The indicator of the step on top.
    void showActivity();
    void hideActivity();

    /// Shows it in front of whatever the flow's sheet shows, named `identifier` if that is given.
    void presentNotification(const PresentableNotification& notification, const QString& identifier = {});

    /// Takes the flow off the screen, and reports nothing.
    void dismiss();

protected:
    using OnFailure = std::function<void(const Error&)>;

    /// The flow supplies the server time provider of `dependencies`.
    ProcessFlow(ProcessType processType, Dependencies dependencies, Reports reports);

    /// If `process` is the end of the flow, ends it. True if there is no step to show; the flow may be gone by then.
    virtual bool finishIfDone(const Process& process) = 0;

    /// The screen of the process's step, by `FlowKinds::screenFor` over the kinds that the flow runs. Throws
    /// `ProcessCoordinatorException` if there is none.
    virtual ProcessModule makeModule(const Process& process) = 0;

    /// Whether the flow takes processes of that kind from its screens.
    [[nodiscard]] virtual bool runs(ProcessType type) const { return type == m_processType; }

    /// A new process is about to replace all that the user has done so far.
    virtual void willRestart() {}

    // Where a flow does something of its own before it reports, or in place of a report.

    /// The user pressed the close button. The flow is still on the screen.
    virtual void didPressClose() { kit::callHandler(m_reports.didPressClose); }
    /// The user dismissed the flow.
    virtual void didDismiss() { kit::callHandler(m_reports.didDismiss); }
    /// The flow has dismissed itself from its failure screen.
    virtual void didCloseAtFailure() { kit::callHandler(m_reports.didCloseAtFailure); }

    /// Replaces the stack by the first step of a new process. Until then the screen in front shows its indicator.
    void restart(ProcessType type, OnFailure onFailure, const std::optional<QString>& loginOauthProcessId = {});

    /// Reports a failure, unless the flow has left the screen.
    void fail(const Error& error);
    void presentError(const Error& error);

    /// Whether the flow was on the screen and has left it. Answers that come after that are dropped.
    [[nodiscard]] bool hasLeftTheScreen() const;

    [[nodiscard]] ProcessType processType() const { return m_processType; }
    [[nodiscard]] Dependencies& dependencies();
    [[nodiscard]] const Config& config() const { return m_dependencies.config; }
    [[nodiscard]] const Customization& customization() const { return m_dependencies.customization; }
    [[nodiscard]] StepContext stepContext(const Process& process) { return StepContext::of(process, dependencies()); }
    /// Null before the first screen and after the last.
    [[nodiscard]] kit::NavigationController* navigationController() const { return m_navigationController; }
    /// Of the last start, whether by the flow or by a screen.
    [[nodiscard]] const std::optional<QString>& profiledSessionId() const { return m_profiledSessionId; }

    template <class Case>
    [[nodiscard]] bool showsFailure() const
    {
        return m_presentedError && m_presentedError->is<Case>();
    }

    void processModuleDidReceive(ProcessModuleInput& module, const Process& process) override;
    void processModuleDidReceiveProfiledSessionId(ProcessModuleInput& module, const QString& sessionId) override;
    void expirableProcessValidatorDidRequireRestartProcess(ExpirableProcessValidatorInput& validator,
                                                           ProcessType processType) override;
    void simpleInformationModuleDidPressClose() override;
    void simpleInformationModuleDidPressSubmit() override;
    void enterPasswordModuleDidPressPasswordRecovery(ProcessModuleInput&) override {}
    void setUpPhoneModuleDidAcceptOffers(bool) override {}
    void setEmailModuleDidAcceptOffers(bool) override {}

private:
    enum class State { idle, preparing, prepared, started };

    /// Drops the outcome if `owner` goes first.
    void startProcess(ProcessType type, const std::optional<QString>& loginOauthProcessId, QObject* owner,
                      std::function<void(const Started<Process>&)> onStarted, OnFailure onFailure);
    void didPrepare(const Started<Process>& started);
    void reportPrepared();
    void reportFailedPreparation(const Error& error);
    void reportFailure(const OnFailure& report, const Error& error);
    void advanceTo(const Process& process);
    void showViewController(std::unique_ptr<kit::ViewController> screen, bool replacesStack);
    void didShow(const Process& process);
    void addCloseButton(kit::ViewController& screen);

    const ProcessType m_processType;
    const Reports m_reports;
    Dependencies m_dependencies;
    State m_state = State::idle;
    std::optional<Process> m_preparedProcess;
    std::optional<QString> m_profiledSessionId;
    std::unique_ptr<QObject> m_restart; ///< Owns the restart under way; a newer one replaces it.
    /// The flow has ended, failed or restarted since it started, and so takes no token of a preparation any more.
    bool m_hasMovedOn = false;

    /// The screen that `runOver` was given, which may have gone since; absent if the owner presents the flow.
    std::optional<QPointer<kit::ViewController>> m_parent;
    QPointer<kit::NavigationController> m_navigationController;
    bool m_hasBeenShown = false;
    std::optional<ProcessFailureError> m_presentedError;
    bool m_shouldRemoveCurrentStepFromStack = false;
    bool m_shouldRemoveAllStepsFromStack = false;
};

/// A report of a public coordinator's flow: it goes to the delegate that the coordinator has at the time, with the
/// coordinator before the arguments.
template <class Coordinator, class Operation>
auto reportToDelegate(Coordinator& coordinator, Operation operation)
{
    return telling([&coordinator] { return coordinator.delegate(); }, operation, std::ref(coordinator));
}

/// The common reports of a public coordinator's flow, each to its delegate. The close button is a cancel.
template <class Coordinator, class Delegate>
ProcessFlow::Reports reportsToDelegate(Coordinator& coordinator, void (Delegate::*didPrepareProcess)(Coordinator&),
                                       void (Delegate::*didFailPrepareProcess)(Coordinator&, const Error&),
                                       void (Delegate::*didFail)(Coordinator&, const Error&),
                                       void (Delegate::*didCancel)(Coordinator&))
{
    return {.didPrepareProcess = reportToDelegate(coordinator, didPrepareProcess),
            .didFailPrepareProcess = reportToDelegate(coordinator, didFailPrepareProcess),
            .didFail = reportToDelegate(coordinator, didFail),
            .didPressClose = reportToDelegate(coordinator, didCancel)};
}

} // namespace quorvex
