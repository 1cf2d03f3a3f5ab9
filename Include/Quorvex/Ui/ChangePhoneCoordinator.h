#pragma once

#include <Quorvex/Config.h>
#include <Quorvex/Customization.h>
#include <Quorvex/Error.h>
#include <Quorvex/Ui/ProcessCoordinatorError.h>
#include <Quorvex/Ui/ViewController.h>
#include <Quorvex/UserAccount.h>

namespace quorvex {

class ChangePhoneCoordinator;
class ChangePhoneFlow;

/// The host's side of one change of phone. Every call comes on the main thread, and may destroy the coordinator, its
/// screens or the delegate.
class ChangePhoneCoordinatorDelegate {
public:
    virtual ~ChangePhoneCoordinatorDelegate() = default;

    // The outcomes. After each, closing the flow is up to the host.

    virtual void changePhoneCoordinatorDidSuccessWith(ChangePhoneCoordinator& coordinator,
                                                      const UserAccount& account) = 0;
    virtual void changePhoneCoordinatorDidCancel(ChangePhoneCoordinator& coordinator) = 0;
    /// A `ProcessCoordinatorError` (`internal` or `unsupportedStep`), or a failed request: a `TransportError`, a
    /// `QuorvexError`, an `UnauthorizedError` or an error of the service's other answers (see `Error`).
    virtual void changePhoneCoordinatorDidFailureWith(ChangePhoneCoordinator& coordinator, const Error& error) = 0;

    // The answers to `prepareProcess`, for a host that calls it.

    virtual void changePhoneCoordinatorDidPrepareProcess(ChangePhoneCoordinator&) {}
    /// `ProcessCoordinatorError::alreadyStarted`, or a failed request as for a failure.
    virtual void changePhoneCoordinatorDidFailPrepareProcessWithError(ChangePhoneCoordinator&, const Error&) {}
};

/// Runs one change of phone on screen. Keep it until the delegate hears an outcome; once it is destroyed, nothing more
/// is reported. Main thread only.
///
/// One ending is not reported: the flow closes itself from a failure screen.
class ChangePhoneCoordinator {
public:
    /// The flow shows inside the sheet of `rootController` if that is a `kit::ViewController`, and otherwise as a sheet
    /// over its window, which closes with the coordinator. `rootController` is held weakly.
    ChangePhoneCoordinator(const Config& config, const QString& oauthToken, const std::optional<QString>& uid,
                           const Customization& customization, QWidget* rootController);
    ~ChangePhoneCoordinator();

    /// The delegate is held strongly: one that holds the coordinator in turn must let go of it.
    void setDelegate(std::shared_ptr<ChangePhoneCoordinatorDelegate> delegate) { m_delegate = std::move(delegate); }
    [[nodiscard]] ChangePhoneCoordinatorDelegate* delegate() const { return m_delegate.get(); }

    /// Optional: starts the process ahead of any screen.
    void prepareProcess();

    /// Asks the user whether to change the phone, and presents the flow if so. Declining is a cancel.
    void start();

    /// Closes what `start` presented, if it is still there.
    void dismiss();

private:
    std::shared_ptr<ChangePhoneCoordinatorDelegate> m_delegate;
    const std::unique_ptr<ChangePhoneFlow> m_flow;
};

} // namespace quorvex
