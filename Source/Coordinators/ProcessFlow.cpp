/*
 * Runs a process from an optional preparation through its first screen to its outcome, keeping its
 * screens on a navigation stack. The state moves from idle through preparing and prepared to
 * started, though the first screen may be asked for at any point before the start. Each later step
 * goes through advanceTo(), which lets the subclass finish, makes the screen and shows it, after
 * which didShow() records how that screen is to be treated when the next one comes. A restart
 * swaps in a new process and clears the stack at its first step.
 */
#include "Coordinators/ProcessFlow.h"

#include "Modules/StartProcess/StartProcessModule.h"
#include "Platform/Async/MainThread.h"
#include "Platform/Kit/ActivityIndicator.h"
#include "Platform/Kit/Desktop.h"
#include "Platform/Kit/Toast.h"
#include "Platform/Kit/UserAction.h"
#include "Platform/Kit/ZelvantaUILib.h"
#include "UIComponents/Process/Notifications.h"
#include "UIComponents/Process/ProcessInteractor.h"

namespace quorvex {

ProcessFlow::ProcessFlow(ProcessType processType, Dependencies dependencies, Reports reports)
    : m_processType(processType)
    , m_reports(std::move(reports))
    , m_dependencies(std::move(dependencies))
{
    kit::ZelvantaUILib::setup();
}

ProcessFlow::~ProcessFlow() = default;

Dependencies& ProcessFlow::dependencies()
{
    // Made on first use, because making it asks the service for the time.
    if (!m_dependencies.serverTimeProvider)
        m_dependencies.serverTimeProvider = ServerTimeProviderFactory::makeProvider(config());
    return m_dependencies;
}

// Life cycle

void ProcessFlow::prepareProcess()
{
    // A flow that has started answers with an error. A repeated call during or after a preparation
    // is ignored instead, as that preparation makes its own report.
    if (hasStarted())
        return reportFailedPreparation(Error(ProcessCoordinatorError::alreadyStarted));
    if (m_state != State::idle)
        return;
    m_state = State::preparing;
    const auto didFailPrepare = [this](const Error& error) {
        // The first screen may have been shown while the request was under way. Falling back to
        // idle would then let the flow hand out a second one.
        if (!hasStarted())
            m_state = State::idle;
        m_profiledSessionId.reset(); // Like every start, the last one's.
        reportFailedPreparation(error);
    };
    startProcess(m_processType, std::nullopt, this, std::bind_front(&ProcessFlow::didPrepare, this), didFailPrepare);
}

/// A preparation that the first screen has overtaken is still reported. Its token may yet be the outcome, but not
/// once the flow has ended, failed or restarted: then it would be a second outcome, or one of a run that has gone.
void ProcessFlow::didPrepare(const Started<Process>& started)
{
    const Process& process = started.process;
    const bool isTheOutcome = process.accessToken() && !m_hasMovedOn;
    m_profiledSessionId = started.profiledSessionId; // Like every start, the last one's.
    if (isTheOutcome) {
        // With a token there is no first screen to wait for. Once the state is started,
        // makeInitialViewController() throws, and the process goes straight to advanceTo().
        m_state = State::started;
        return advanceTo(process);
    }
    m_preparedProcess = process;
    if (!hasStarted())
        m_state = State::prepared;
    reportPrepared();
}

void ProcessFlow::reportPrepared()
{
    // An unset parent means that the flow stands alone and the host fetches the first screen. A
    // parent that is set but null has been destroyed since runOver(), and then nothing is
    // presented or reported.
    if (!m_parent)
        return kit::callHandler(m_reports.didPrepareProcess);
    const QPointer parent = *m_parent;
    if (!parent)
        return;
    kit::hideActivity(*parent);
    try {
        parent->present(makeInitialViewController());
    } catch (const ProcessCoordinatorException& exception) {
        reportFailedPreparation(exception.error());
    }
}

void ProcessFlow::reportFailedPreparation(const Error& error)
{
    if (m_parent && *m_parent)
        kit::hideActivity(**m_parent);
    reportFailure(m_reports.didFailPrepareProcess, error);
}

void ProcessFlow::reportFailure(const OnFailure& report, const Error& error)
{
    // A handler takes precedence, and no notification appears. Only a flow that runs over a parent
    // and has no handler shows the error on that parent.
    if (report || !m_parent)
        return kit::callHandler(report, error);
    if (const QPointer parent = *m_parent)
        kit::presentNotification(*parent, notificationFor(error));
}

std::unique_ptr<kit::ViewController> ProcessFlow::makeInitialViewController()
{
    if (hasStarted())
        throw ProcessCoordinatorException(ProcessCoordinatorError::alreadyStarted);

    // Making the module can throw, so it comes before any change of state. After a failed attempt
    // the flow still counts as not started.
    ProcessModule first = m_preparedProcess ? makeModule(*m_preparedProcess)
                                            : StartProcessAssembly::makeModule({m_processType, dependencies()}, this);
    // The start screen stands for no step of a process, so the first real step replaces it and the
    // user cannot go back to it.
    if (m_preparedProcess)
        didShow(*m_preparedProcess);
    else
        m_shouldRemoveAllStepsFromStack = true;
    addCloseButton(*first.view);

    auto navigation = std::make_unique<kit::NavigationController>(std::move(first.view));
    navigation->onUserDismiss(telling(QPointer(this), &ProcessFlow::didDismiss));
    // Going back already takes the current step off the stack. Say B, which is not to be kept,
    // lies over A: after a return to A, pushing C would remove A if the flag still stood from B.
    navigation->setActionBeforePopping([self = QPointer(this)] {
        if (self)
            self->m_shouldRemoveCurrentStepFromStack = false;
    });
    // Ownership goes to the caller. The flow only keeps a pointer, which it tests before each use.
    m_navigationController = navigation.get();
    m_hasBeenShown = true;
    m_state = State::started;
    return navigation;
}

void ProcessFlow::runOver(kit::ViewController& parent, kit::ActivityStyle style)
{
    // Set before the preparation starts, because both of its outcomes look here for the parent
    // whose activity they have to hide.
    m_parent = &parent;
    kit::showActivity(parent, style);
    prepareProcess();
}

// False until a first screen has been handed out, so a flow without screens can still advance and
// report failures. From then on, a navigation controller that is gone or dismissed counts as
// having left.
bool ProcessFlow::hasLeftTheScreen() const
{
    return m_hasBeenShown && (!m_navigationController || m_navigationController->isDismissed());
}

void ProcessFlow::dismiss()
{
    if (m_navigationController)
        m_navigationController->dismiss();
}

void ProcessFlow::fail(const Error& error)
{
    // Marked even if the user has left and nothing is reported, so that a late preparation with a
    // token is not taken for the outcome.
    m_hasMovedOn = true;
    if (!hasLeftTheScreen())
        reportFailure(m_reports.didFail, error);
}

// Starting and restarting

void ProcessFlow::startProcess(ProcessType type, const std::optional<QString>& loginOauthProcessId, QObject* owner,
                               std::function<void(const Started<Process>&)> onStarted, OnFailure onFailure)
{
    const auto interactor = std::make_shared<ProcessInteractor>(dependencies());
    // The callback holds the interactor, which nothing else here would keep alive until the answer
    // comes.
    deliverOnMain(interactor->startProcess(type, loginOauthProcessId), owner,
                  [keptAlive = interactor, onStarted, onFailure](const Result<Started<Process>>& started) {
                      if (started.isRight())
                          onStarted(started.right());
                      else
                          onFailure(started.left());
                  });
}

// The old screen stays up, showing activity, until the service answers. Only a successful start
// clears the stack; after a failure the screen remains and onFailure decides what the user sees.
void ProcessFlow::restart(ProcessType type, OnFailure onFailure, const std::optional<QString>& loginOauthProcessId)
{
    // Held weakly, since the screen may be gone by the time the answer arrives.
    const QPointer front = m_navigationController ? m_navigationController->topmostViewController() : nullptr;
    const auto stopWaiting = [front] {
        if (front)
            kit::hideActivity(*front);
    };
    const auto didStart = [this, stopWaiting](const Started<Process>& started) {
        stopWaiting();
        m_hasMovedOn = true;
        m_profiledSessionId = started.profiledSessionId;
        willRestart();
        m_shouldRemoveAllStepsFromStack = true;
        advanceTo(started.process);
    };
    const auto didFailStart = [this, stopWaiting, onFailure](const Error& error) {
        stopWaiting();
        m_profiledSessionId.reset();
        onFailure(error);
    };
    if (front)
        kit::showActivity(*front);
    // The answer is tied to this object. Assigning a new one destroys that of an earlier restart,
    // so only the latest restart is meant to take effect.
    m_restart = std::make_unique<QObject>();
    startProcess(type, loginOauthProcessId, m_restart.get(), didStart, didFailStart);
}

void ProcessFlow::expirableProcessValidatorDidRequireRestartProcess(ExpirableProcessValidatorInput& validator,
                                                                    ProcessType processType)
{
    if (!runs(processType))
        return;
    restart(processType, telling(WeakRef(&validator), &ExpirableProcessValidatorInput::processError));
}

// From step to step

void ProcessFlow::processModuleDidReceive(ProcessModuleInput&, const Process& process)
{
    // The process is captured by copy, because the reference may no longer be valid when the
    // posted call runs.
    if (runs(process.id().type))
        postToMain(this, [this, process] { advanceTo(process); });
}

void ProcessFlow::processModuleDidReceiveProfiledSessionId(ProcessModuleInput&, const QString& sessionId)
{
    m_profiledSessionId = sessionId;
}

void ProcessFlow::advanceTo(const Process& process)
{
    // An answer that arrives after the user has closed the screens is dropped.
    if (hasLeftTheScreen())
        return;
    // finishIfDone() may call the host, which can destroy the flow from its handler. The weak
    // pointer tells whether members may still be touched.
    const QPointer self(this);
    if (finishIfDone(process)) {
        if (self)
            m_hasMovedOn = true;
        return;
    }
    // A failure ends the run at the service even when it has no screen, so whatever comes next starts afresh.
    if (const auto failure = process.failureError()) {
        m_presentedError = failure;
        m_shouldRemoveAllStepsFromStack = true;
    }
    ProcessModule next;
    try {
        next = makeModule(process);
    } catch (const ProcessCoordinatorException& exception) {
        return fail(exception.error());
    }
    if (m_navigationController)
        showViewController(std::move(next.view), m_shouldRemoveAllStepsFromStack);
    didShow(process);
}

void ProcessFlow::showViewController(std::unique_ptr<kit::ViewController> screen, bool replacesStack)
{
    kit::NavigationController& navigation = *m_navigationController;
    // Anything presented over the stack would otherwise cover the new screen.
    navigation.dismissPresented();
    addCloseButton(*screen); // It shows only while the screen is the root.
    if (replacesStack)
        return navigation.setRootViewController(std::move(screen));

    // The old top is looked up before the push and removed after it. Removing it first would leave
    // the stack empty if it were the only screen.
    kit::ViewController* previous = navigation.topViewController();
    navigation.pushViewController(std::move(screen));
    if (m_shouldRemoveCurrentStepFromStack)
        navigation.removeViewController(previous);
}

// Sets the flags for the step after this one, so it has to run once the stack has changed:
// showViewController() still needs those of the step before. A step whose addToBackStack() is
// false goes when the next is pushed, and a failure takes the whole stack with it.
void ProcessFlow::didShow(const Process& process)
{
    m_presentedError = process.failureError();
    m_shouldRemoveCurrentStepFromStack = !process.addToBackStack();
    m_shouldRemoveAllStepsFromStack = m_presentedError.has_value();
}

void ProcessFlow::addCloseButton(kit::ViewController& screen)
{
    screen.addCloseButtonIfNeeded(telling(QPointer(this), &ProcessFlow::didPressClose));
}

// The screen on top

void ProcessFlow::showActivity()
{
    if (m_navigationController)
        kit::showActivity(*m_navigationController);
}

void ProcessFlow::hideActivity()
{
    if (m_navigationController)
        kit::hideActivity(*m_navigationController);
}

void ProcessFlow::presentNotification(const PresentableNotification& notification, const QString& identifier)
{
    if (m_navigationController)
        kit::presentNotification(*m_navigationController, notification, identifier);
}

void ProcessFlow::presentError(const Error& error)
{
    presentNotification(notificationFor(error));
}

// The failure screen

void ProcessFlow::simpleInformationModuleDidPressSubmit()
{
    // The button's meaning depends on the failure shown. For technical support it opens a mail and
    // leaves the screen up; for any other failure it closes the flow.
    if (!showsFailure<ProcessFailureError::ContactTechnicalSupport>())
        return simpleInformationModuleDidPressClose();
    kit::Desktop::shared().openMailApplication(config().supportEmail);
}

void ProcessFlow::simpleInformationModuleDidPressClose()
{
    // Dismissing from code makes no report here, so the subclass learns of the close through the
    // hook that follows.
    dismiss();
    didCloseAtFailure();
}

} // namespace quorvex
