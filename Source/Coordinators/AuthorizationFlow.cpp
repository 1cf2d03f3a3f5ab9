/*
 * Runs a sign-in, registration or migration on top of ProcessFlow, from the start type to the
 * result that the host gets. Once a process carries a token, finishIfDone reads the account, an
 * e-mail may be asked for, and completeAuthorization hands over the result. m_accountRead marks
 * that this stage has begun and stays set until willRestart clears it. A restart may change the
 * process type, and it drops the consents, the password recovery and the e-mail request. Both of
 * those flows are owned here, and what the host hears of their endings goes through tellHost.
 */
#include "Coordinators/AuthorizationFlow.h"

#include "Models/Event.h"
#include "Platform/Async/MainThread.h"
#include "Services/Account/AccountPromises.h"

namespace quorvex {
namespace {

using StartType = AuthorizationProcessType;

ProcessType processTypeOf(const StartType& start)
{
    if (std::holds_alternative<StartType::Enrollment>(start.value))
        return ProcessType::enrollment;
    // Anything but an enrollment or a migration is a login, LoginWithSocialAccount included.
    return std::holds_alternative<StartType::Migration>(start.value) ? ProcessType::migration : ProcessType::login;
}

Dependencies makeDependencies(const StartType& start, const Config& config, const Customization& customization)
{
    // At most one of the two optional fields is filled, since the variant holds one alternative;
    // an enrollment leaves both empty.
    Dependencies dependencies{.config = config, .customization = customization};
    if (const auto* migration = std::get_if<StartType::Migration>(&start.value))
        dependencies.drumveldToken = migration->drumveldToken;
    if (const auto* login = std::get_if<StartType::LoginWithSocialAccount>(&start.value))
        dependencies.socialAccount = login->socialAccount;
    return dependencies;
}

AuthorizationProcess authorizationProcessOf(ProcessType type)
{
    if (type == ProcessType::enrollment)
        return AuthorizationProcess::enrollment;
    return type == ProcessType::migration ? AuthorizationProcess::migration : AuthorizationProcess::login;
}

/// Every way of leaving the flow is a cancel.
ProcessFlow::Reports reportsOf(AuthorizationCoordinator& coordinator)
{
    using Delegate = AuthorizationCoordinatorDelegate;
    ProcessFlow::Reports reports = reportsToDelegate(coordinator, &Delegate::authorizationCoordinatorDidPrepareProcess,
                                                     &Delegate::authorizationCoordinatorDidFailPrepareProcessWithError,
                                                     &Delegate::authorizationCoordinatorDidFailureWith,
                                                     &Delegate::authorizationCoordinatorDidCancel);
    // Replaces whatever reportsToDelegate set for a dismissal and for closing at a failure, so
    // both end in the same report as the close button.
    reports.didDismiss = reports.didCloseAtFailure = reports.didPressClose;
    return reports;
}

bool couldAddEmail(const UserAccount& account)
{
    // A missing title and an empty one both mean that there is no e-mail. An e-mail that can't be
    // modified is not asked for.
    return account.email.modifiable && account.email.title.value_or(QString()).isEmpty();
}

} // namespace

AuthorizationFlow::AuthorizationFlow(AuthorizationCoordinator* coordinator, const AuthorizationProcessType& processType,
                                     const Config& config, const Customization& customization)
    : ProcessFlow(processTypeOf(processType), makeDependencies(processType, config, customization),
                  reportsOf(*coordinator))
    , m_coordinator(coordinator)
{
}

void AuthorizationFlow::processModuleDidReceive(ProcessModuleInput& module, const Process& process)
{
    // A page that has gone leaves m_drumveldPage null and matches nothing. An answer with a
    // failure or a token is not a redirect into the migration, so it isn't tracked as one.
    if (&module == m_drumveldPage.get() && !process.failureError() && !process.accessToken())
        trackLater(config(), Event::Migration::afterDrumveldLogin(Event::Migration::Type::redirectInMigration));
    ProcessFlow::processModuleDidReceive(module, process);
}

// Restarts

void AuthorizationFlow::willRestart()
{
    m_consents = {};
    // finishIfDone answers true for any process while this is set, so without the reset the new
    // run would never deliver its token.
    m_accountRead.reset();
    m_recovery.reset();
    m_emailRequest.reset();
    if (navigationController())
        navigationController()->dismissPresented();
}

void AuthorizationFlow::restartOrFail(ProcessType type, const std::optional<QString>& loginOauthProcessId)
{
    restart(
        type, [this](const Error& error) { fail(error); }, loginOauthProcessId);
}

void AuthorizationFlow::restartOrPresentError(ProcessType type)
{
    restart(type, [this](const Error& error) { presentError(error); });
}

void AuthorizationFlow::simpleInformationModuleDidPressSubmit()
{
    // The button on the NotNeedMigration screen turns the migration into a login; other failures
    // keep the shared handling.
    if (showsFailure<ProcessFailureError::NotNeedMigration>())
        restartOrPresentError(ProcessType::login);
    else
        ProcessFlow::simpleInformationModuleDidPressSubmit();
}

void AuthorizationFlow::appleAccounNotConnectedModuleDidPressEnroll(const QString& processId)
{
    restartOrFail(ProcessType::enrollment, processId);
}

void AuthorizationFlow::appleAccounNotConnectedModuleDidPressLogin(const QString& processId)
{
    // With the social account still set, makeFailureModule could answer the next login with the
    // same not-connected screen.
    dependencies().socialAccount.reset();
    restartOrFail(ProcessType::login, processId);
}

// Password recovery

void AuthorizationFlow::enterPasswordModuleDidPressPasswordRecovery(ProcessModuleInput&)
{
    const auto startAnew = [this] {
        // A login starts over as a login; an enrollment or a migration starts over as an
        // enrollment.
        restartOrPresentError(processType() == ProcessType::login ? ProcessType::login : ProcessType::enrollment);
    };
    m_recovery = std::make_unique<PasswordRecoveryFlow>(
        config(), customization(), /*isAccountAuthorized=*/false,
        PasswordRecoveryFlow::Reports{
            .common = {.didPressClose = startAnew, .didDismiss = startAnew},
            .didSucceed =
                [this] {
                    // The member is emptied first and the recovery is destroyed at the end of this
                    // statement, so the host is told once it is gone.
                    std::exchange(m_recovery, nullptr)->dismiss();
                    tellHost(&Delegate::authorizationCoordinatorDidRecoverPassword);
                },
            .didRequireEnrollment = [this] { restartOrPresentError(ProcessType::enrollment); }});
    m_recovery->runOver(*navigationController());
}

// From the token to the host

bool AuthorizationFlow::finishIfDone(const Process& process)
{
    // A preparation and the start screen may each run a process. The first token wins; the other process is dropped.
    if (m_accountRead)
        return true;
    const std::optional<QString> token = process.accessToken();
    if (!token)
        return false;

    // Everything but the account is known by now. The consents are copied before the read, so
    // later changes to them don't reach this result.
    const AuthorizationResult signedIn{.token = *token,
                                       .authorizationProcess = authorizationProcessOf(process.id().type),
                                       .profiledSessionId = profiledSessionId(),
                                       .phoneOffersAccepted = m_consents.phoneOffersAccepted,
                                       .emailOffersAccepted = m_consents.emailOffersAccepted,
                                       .userAgreementAccepted = m_consents.isUserAgreementPresented,
                                       .bindSocialAccountResult = process.bindSocialAccountResult()};
    const auto service = AccountServiceFactory::makeService(config());
    showActivity();
    // Set before the read starts, so that a token from a second process during the read doesn't
    // begin another one.
    m_accountRead = std::make_unique<QObject>();
    deliverOnMain(fetchAccount(*service, signedIn.token), m_accountRead.get(),
                  [this, keptAlive = service, signedIn](const Result<UserAccount>& account) {
                      // A failed read doesn't undo the sign-in: the result goes on with its token
                      // and no account, and then no e-mail is asked for.
                      AuthorizationResult result = signedIn;
                      if (account.isRight())
                          result.account = account.right();
                      didReadAccount(result);
                  });
    return true;
}

void AuthorizationFlow::didReadAccount(const AuthorizationResult& result)
{
    if (hasLeftTheScreen())
        return;
    hideActivity();
    // The account is checked before it is dereferenced. With the option on, an empty but
    // modifiable e-mail and a navigation controller, the user is asked; if one condition fails,
    // the result goes straight to the host.
    if (config().requestEmailIfAbsent && result.account && couldAddEmail(*result.account) && navigationController())
        requestEmail(result);
    else
        completeAuthorization(result);
}

void AuthorizationFlow::requestEmail(const AuthorizationResult& result)
{
    // Each ending of the e-mail's flow closes it first, and then is the sign-in's.
    const auto closingThenTelling = [this](auto operation) {
        // The generic arguments let one helper serve the endings that carry a value and those that
        // carry none.
        return [this, operation](const auto&... arguments) {
            closeEmailRequest();
            tellHost(operation, arguments...);
        };
    };
    const auto didCancel = closingThenTelling(&Delegate::authorizationCoordinatorDidCancel);

    const auto didSucceed = [this, result](const UserAccount& account) {
        // The account from the change replaces the one read earlier, whose e-mail was empty; the
        // token and the consents stay as they were.
        AuthorizationResult withEmail = result;
        withEmail.account = account;
        closeEmailRequest();
        completeAuthorization(withEmail);
    };

    m_emailRequest = std::make_unique<ChangeEmailFlow>(
        config(), result.token, result.account->uid, /*oldEmailIsEmpty=*/true, customization(),
        ChangeEmailFlow::Reports{
            .common = {.didFail = closingThenTelling(&Delegate::authorizationCoordinatorDidFailureWith),
                       .didPressClose = didCancel,
                       .didDismiss = didCancel,
                       .didCloseAtFailure = didCancel},
            .didSucceed = didSucceed,
            .didRecoverPassword = closingThenTelling(&Delegate::authorizationCoordinatorDidRecoverPassword)});
    navigationController()->present(m_emailRequest->makeInitialViewController());
}

void AuthorizationFlow::closeEmailRequest()
{
    std::exchange(m_emailRequest, nullptr)->dismiss();
}

void AuthorizationFlow::completeAuthorization(const AuthorizationResult& result)
{
    // Should tracking lead to the end of this flow, the pointer turns null and the members are not
    // touched afterwards.
    const QPointer self(this);
    const auto& binding = result.bindSocialAccountResult;
    // No binding, or one that did not succeed, tracks nothing.
    if (const auto* bound = binding ? std::get_if<BindSocialAccountResult::Success>(&binding->value) : nullptr)
        track(config(), Event::socialAccount(bound->socialAccount.service, result.authorizationProcess));
    if (self)
        tellHost(&Delegate::authorizationCoordinatorDidAcquireAuthorizationToken, result);
}

// Outside providers

void AuthorizationFlow::requestSberAuth(const SberAuthRequest& request, std::function<void(bool)> completion)
{
    tellHost(&Delegate::authorizationCoordinatorRequestSberAuth, request, completion);
}

void AuthorizationFlow::requestVkAuth(const VkAuthRequest& request)
{
    tellHost(&Delegate::authorizationCoordinatorRequestVkAuth, request);
}

void AuthorizationFlow::requestEsiaAuth(const EsiaAuthRequest& request,
                                        std::function<void(std::optional<EsiaAuth>)> completion)
{
    tellHost(&Delegate::authorizationCoordinatorRequestEsiaAuth, request, completion);
}

void AuthorizationFlow::providerDidCancel()
{
    // A provider's cancel that comes after the user has left is dropped.
    if (!hasLeftTheScreen())
        tellHost(&Delegate::authorizationCoordinatorDidCancel);
}

} // namespace quorvex
