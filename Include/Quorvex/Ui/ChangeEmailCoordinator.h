#pragma once

#include <Quorvex/Config.h>
#include <Quorvex/Customization.h>
#include <Quorvex/Error.h>
#include <Quorvex/Ui/ProcessCoordinatorError.h>
#include <Quorvex/Ui/Referable.h>
#include <Quorvex/Ui/ViewController.h>
#include <Quorvex/UserAccount.h>

namespace quorvex {

class ChangeEmailCoordinator;
class ChangeEmailFlow;

/// The host's side of one change of e-mail. Every call comes on the main thread, and may destroy the coordinator, its
/// screens or the delegate.
class ChangeEmailCoordinatorDelegate : public virtual Referable {
public:
    // The outcomes. After each, closing the flow is up to the host.

    virtual void changeEmailCoordinatorDidSuccessWith(ChangeEmailCoordinator& coordinator,
                                                      const UserAccount& account) = 0;
    /// The user has set a new password from inside the flow, and the e-mail is unchanged.
    virtual void changeEmailCoordinatorDidRecoverPassword(ChangeEmailCoordinator& coordinator) = 0;
    virtual void changeEmailCoordinatorDidCancel(ChangeEmailCoordinator& coordinator) = 0;
    /// A `ProcessCoordinatorError` (`internal` or `unsupportedStep`), or a failed request: a `TransportError`, a
    /// `QuorvexError`, an `UnauthorizedError` or an error of the service's other answers (see `Error`).
    virtual void changeEmailCoordinatorDidFailureWith(ChangeEmailCoordinator& coordinator, const Error& error) = 0;

    // The answers to `prepareProcess`, for a host that calls it.

    virtual void changeEmailCoordinatorDidPrepareProcess(ChangeEmailCoordinator&) {}
    /// `ProcessCoordinatorError::alreadyStarted`, or a failed request as for a failure.
    virtual void changeEmailCoordinatorDidFailPrepareProcessWithError(ChangeEmailCoordinator&, const Error&) {}
};

/// Runs one change of e-mail on screen. Keep it until the delegate hears an outcome; once it is destroyed, nothing more
/// is reported. Main thread only.
///
/// Two endings are not reported: the flow closes itself from a failure screen, and the user may dismiss it with Esc.
/// A host that cares watches the view controller being destroyed.
class ChangeEmailCoordinator {
public:
    /// `oldEmailIsEmpty` words the screens for adding an e-mail, and not for changing one.
    ChangeEmailCoordinator(const Config& config, const QString& oauthToken, const std::optional<QString>& uid,
                           bool oldEmailIsEmpty, const Customization& customization = {});
    ~ChangeEmailCoordinator();

    /// The delegate is held weakly.
    void setDelegate(ChangeEmailCoordinatorDelegate* delegate) { m_delegate = delegate; }
    [[nodiscard]] ChangeEmailCoordinatorDelegate* delegate() const { return m_delegate.get(); }

    /// Optional: starts the process ahead of any screen.
    void prepareProcess();

    /// The flow's screens, for `kit::presentSheet` or a layout of the host's. Throws `ProcessCoordinatorException` on a
    /// second call, or if the prepared step has no screen.
    [[nodiscard]] std::unique_ptr<kit::ViewController> makeInitialViewController();

private:
    WeakRef<ChangeEmailCoordinatorDelegate> m_delegate;
    const std::unique_ptr<ChangeEmailFlow> m_flow;
};

} // namespace quorvex
