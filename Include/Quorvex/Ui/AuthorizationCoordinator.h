#pragma once

#include <Quorvex/BindSocialAccountResult.h>
#include <Quorvex/Config.h>
#include <Quorvex/Customization.h>
#include <Quorvex/Error.h>
#include <Quorvex/ProcessType.h>
#include <Quorvex/Ui/ProcessCoordinatorError.h>
#include <Quorvex/Ui/ProviderRequests.h>
#include <Quorvex/Ui/Referable.h>
#include <Quorvex/Ui/ViewController.h>

namespace quorvex {

class AuthorizationCoordinator;
class AuthorizationFlow;

/// What a sign-in, a registration or a migration ends with.
struct AuthorizationResult {
    QString token;                      ///< The user's OAuth access token. The library keeps no copy of it.
    std::optional<UserAccount> account; ///< Absent if it could not be read; the token is good all the same.
    AuthorizationProcess authorizationProcess = AuthorizationProcess::login;
    std::optional<QString> profiledSessionId;
    bool phoneOffersAccepted = false;
    bool emailOffersAccepted = false;
    bool userAgreementAccepted = false;
    std::optional<BindSocialAccountResult> bindSocialAccountResult;
};

/// The host's side of an authorization. Every call comes on the main thread, and may destroy the coordinator, its
/// screens or the delegate.
class AuthorizationCoordinatorDelegate : public virtual Referable {
public:
    // The outcomes. After each, closing the flow is up to the host; closing it when it has gone already does no harm.

    virtual void authorizationCoordinatorDidAcquireAuthorizationToken(AuthorizationCoordinator& coordinator,
                                                                      const AuthorizationResult& result) = 0;
    virtual void authorizationCoordinatorDidCancel(AuthorizationCoordinator& coordinator) = 0;
    /// A `ProcessCoordinatorError` (`internal` or `unsupportedStep`), or a failed request: a `TransportError`, a
    /// `QuorvexError`, an `UnauthorizedError` or an error of the service's other answers (see `Error`).
    virtual void authorizationCoordinatorDidFailureWith(AuthorizationCoordinator& coordinator, const Error& error) = 0;
    /// The user has set a new password and is not signed in yet. Usually the host starts a new sign-in.
    virtual void authorizationCoordinatorDidRecoverPassword(AuthorizationCoordinator& coordinator) = 0;

    // The answers to `prepareProcess`, for a host that calls it.

    virtual void authorizationCoordinatorDidPrepareProcess(AuthorizationCoordinator&) {}
    /// `ProcessCoordinatorError::alreadyStarted`, or a failed request as for a failure.
    virtual void authorizationCoordinatorDidFailPrepareProcessWithError(AuthorizationCoordinator&, const Error&) {}

    // The outside providers. Call a completion once, on the main thread, at any time.

    /// Answer true if the host opens the bank by itself, or false to leave that to the library. Either way the bank's
    /// answer must reach `DeeplinkHandler`.
    virtual void authorizationCoordinatorRequestSberAuth(AuthorizationCoordinator&, const SberAuthRequest&,
                                                         std::function<void(bool)> completion)
    {
        completion(false);
    }

    /// Answer with `AuthorizationCoordinator::continueVkAuth`, at once with nothing if you do not offer VK ID: until
    /// then the VK ID screen waits.
    virtual void authorizationCoordinatorRequestVkAuth(AuthorizationCoordinator& coordinator,
                                                       const VkAuthRequest& request) = 0;

    /// Answer with what the provider returned, or with nothing to have the library show the provider's page.
    virtual void authorizationCoordinatorRequestEsiaAuth(AuthorizationCoordinator&, const EsiaAuthRequest&,
                                                         std::function<void(std::optional<EsiaAuth>)> completion)
    {
        completion(std::nullopt);
    }
};

/// Runs one sign-in, registration or migration on screen. Keep it until the delegate hears an outcome; once it is
/// destroyed, nothing more is reported. Main thread only.
class AuthorizationCoordinator {
public:
    AuthorizationCoordinator(const AuthorizationProcessType& processType, const Config& config,
                             const Customization& customization = {});
    ~AuthorizationCoordinator();

    /// The delegate is held weakly.
    void setDelegate(AuthorizationCoordinatorDelegate* delegate) { m_delegate = delegate; }
    [[nodiscard]] AuthorizationCoordinatorDelegate* delegate() const { return m_delegate.get(); }

    /// Optional: starts the process ahead of any screen. One that needs no screen reports its token at once.
    void prepareProcess();

    /// The flow's screens, for `kit::presentSheet` or a layout of the host's. The coordinator takes their
    /// `onUserDismiss`. Throws `ProcessCoordinatorException` on a second call, or if the prepared step has no screen.
    [[nodiscard]] std::unique_ptr<kit::ViewController> makeInitialViewController();

    /// The host's answer to the VK ID request; nothing if VK ID gave no token.
    void continueVkAuth(const std::optional<SilentToken>& silentToken);

    /// Replaces whatever is shown by the first step of a new registration.
    void restartThirdPartyAuthorization();

    /// The indicator of the screen on top, for a host that works before it closes the flow.
    void showActivity();
    void hideActivity();

private:
    WeakRef<AuthorizationCoordinatorDelegate> m_delegate;
    const std::unique_ptr<AuthorizationFlow> m_flow;
};

} // namespace quorvex
