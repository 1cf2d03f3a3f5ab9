#pragma once

#include <Quorvex/Config.h>
#include <Quorvex/Customization.h>
#include <Quorvex/Error.h>
#include <Quorvex/Ui/ProcessCoordinatorError.h>
#include <Quorvex/Ui/ProcessModuleInput.h>
#include <Quorvex/Ui/ViewController.h>

namespace quorvex {

class PasswordRecoveryCoordinator;
class PasswordRecoveryFlow;

/// The host's side of one password recovery. Every call comes on the main thread, and may destroy the coordinator, its
/// screens or the delegate.
class PasswordRecoveryCoordinatorDelegate : public virtual Referable {
public:
    // The outcomes. After each, closing the flow is up to the host.

    virtual void passwordRecoveryCoordinatorDidSuccessProcess(PasswordRecoveryCoordinator& coordinator) = 0;
    /// There is no account to recover, and the user wants to create one.
    virtual void passwordRecoveryCoordinatorDidRequireEnrollment(PasswordRecoveryCoordinator& coordinator) = 0;
    virtual void passwordRecoveryCoordinatorDidCancel(PasswordRecoveryCoordinator& coordinator) = 0;
    /// A `ProcessCoordinatorError` (`internal` or `unsupportedStep`), or a failed request: a `TransportError`, a
    /// `QuorvexError`, an `UnauthorizedError` or an error of the service's other answers (see `Error`).
    virtual void passwordRecoveryCoordinatorDidFailureWith(PasswordRecoveryCoordinator& coordinator,
                                                           const Error& error) = 0;

    // The answers to `prepareProcess`, for a host that calls it.

    virtual void passwordRecoveryCoordinatorDidPrepareProcess(PasswordRecoveryCoordinator&) {}
    /// `ProcessCoordinatorError::alreadyStarted`, or a failed request as for a failure.
    virtual void passwordRecoveryCoordinatorDidFailPrepareProcessWithError(PasswordRecoveryCoordinator&, const Error&)
    {
    }
};

/// Runs one password recovery on screen. Keep it until the delegate hears an outcome; once it is destroyed, nothing
/// more is reported. Main thread only.
///
/// Two endings are not reported: the flow closes itself from a failure screen, and the user may dismiss it with Esc.
/// A host that cares watches the view controller being destroyed.
class PasswordRecoveryCoordinator {
public:
    /// `isAccountAuthorized` says that the user is signed in, and so is not offered a new account. `callerModule` is
    /// the screen that opened the recovery, if any; it is held weakly.
    PasswordRecoveryCoordinator(const Config& config, const Customization& customization, bool isAccountAuthorized,
                                ProcessModuleInput* callerModule = nullptr);
    ~PasswordRecoveryCoordinator();

    /// The delegate is held weakly.
    void setDelegate(PasswordRecoveryCoordinatorDelegate* delegate) { m_delegate = delegate; }
    [[nodiscard]] PasswordRecoveryCoordinatorDelegate* delegate() const { return m_delegate.get(); }

    /// Optional: starts the process ahead of any screen.
    void prepareProcess();

    /// The flow's screens, for `kit::presentSheet` or a layout of the host's. Throws `ProcessCoordinatorException` on a
    /// second call, or if the prepared step has no screen.
    [[nodiscard]] std::unique_ptr<kit::ViewController> makeInitialViewController();

    [[nodiscard]] ProcessModuleInput* callerModule() const { return m_callerModule.get(); }

    /// For a host that answers the wish for an enrollment: these reach the screen on which it was made, and do nothing
    /// before.
    void showActivity();
    void hideActivity();
    void present(const PresentableNotification& notification);
    /// As `present`, with the notification named `accessibilityIdentifier` for UI tests.
    void present(const PresentableNotification& notification, const QString& accessibilityIdentifier);
    void presentErrorWith(const QString& message);

private:
    WeakRef<ProcessModuleInput> m_callerModule;
    WeakRef<PasswordRecoveryCoordinatorDelegate> m_delegate;
    const std::unique_ptr<PasswordRecoveryFlow> m_flow;
};

} // namespace quorvex
