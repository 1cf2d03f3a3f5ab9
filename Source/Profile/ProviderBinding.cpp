/*
 * Unbinds a bound provider after an alert, or binds an unbound one through a chain of steps. Each
 * step of a binding reaches handleConnectProcess(), whether it answers a request of the interactor
 * or comes from a provider's screen, and the overload for its type asks the host for a code, opens
 * a screen or ends the binding. connect() has to run first, because it sets m_provider, from which
 * the outcomes take their texts, and m_waiting, under which the answers of the host are delivered.
 */
#include "Profile/ProviderBinding.h"

#include "Coordinators/StepScreens.h"
#include "Models/Event.h"
#include "Profile/ProfileTexts.h"

namespace quorvex {

QString describeError(ProfileInteractorError)
{
    return QStringLiteral("The binding has come to a step that this version does not know");
}

void ProviderBinding::toggle(const ProfileProvider& provider)
{
    // The account's entry decides, not the config: a bound provider can be unbound even where
    // binding it is not allowed. With neither an entry nor permission, the call does nothing.
    if (const UserAccount::SocialAccount* entry = provider.entryIn(*m_profile.account()))
        showDisconnectAlert(provider, entry->title.value_or(QString()));
    else if (m_profile.config.*provider.isAllowed)
        connect(provider);
}

const Customization::Social::Details& ProviderBinding::customTexts(const ProfileProvider& provider) const
{
    return m_profile.customization.social.*provider.customTexts;
}

template <class Answer>
std::function<void(Answer)> ProviderBinding::completionFor(std::function<void(Answer)> handler)
{
    // The completion holds its own copy of the promise, so it can be called after this function
    // has returned. The promise is only ever resolved right, which is why the handler reads
    // right() unchecked. A host answer that can fail has a Result as its Answer, as the Apple code
    // does.
    const Promise<Answer> answer;
    deliverOnMain(answer, m_waiting.get(), [handler](const Result<Answer>& result) { handler(result.right()); });
    return [answer](Answer value) { answer.resolveRight(std::move(value)); };
}

// Unbinding

void ProviderBinding::showDisconnectAlert(const ProfileProvider& provider, const QString& accountTitle)
{
    // A text from the customization takes precedence over the provider's own, here and in the
    // notifications. Either one gets the account's title filled in only if the provider names the
    // account.
    const QString title = customTexts(provider).disconnectTitle.value_or(provider.disconnectTitle);
    // The handler keeps a reference to the provider, which therefore has to outlive the alert.
    const kit::AlertAction yes{.title = ProfileTexts::confirmDisconnect,
                               .handler = [this, &provider] { disconnect(provider); },
                               .style = kit::AlertAction::Style::destructive,
                               .isPreferred = true};
    m_profile.view.presentAlert({provider.namesAccountOnDisconnect ? fillPlaceholders(title, {accountTitle}) : title,
                                 provider.disconnectMessage,
                                 {{.title = ProfileTexts::declineDisconnect}, yes}});
}

void ProviderBinding::disconnect(const ProfileProvider& provider)
{
    // The service is copied, since the answer may come after this call has ended. The event is
    // tracked only once the account has been updated.
    const auto didDisconnect = [this, service = provider.service](const UserAccount& account) {
        m_profile.updateAccount(account);
        trackLater(m_profile.config, Event::socialAccount(service, Event::SocialAccountBinding::delete_));
    };
    m_profile.runRequest([&] { return m_profile.interactor.disconnectSocialAccount(provider.service); }, didDisconnect);
}

// Binding

void ProviderBinding::connect(const ProfileProvider& provider)
{
    // Set before the first request, because didConnect() and didFailConnect() dereference it.
    m_provider = &provider;
    // Replacing the owner destroys the previous one, so answers still due to an earlier binding
    // are not taken for this one's.
    m_waiting = std::make_unique<QObject>();
    runStep([&] { return m_profile.interactor.connectSocialAccount(m_profile.account()->uid, provider.service); });
}

void ProviderBinding::runStep(const CalledAtOnce<ProfileInteractor::BindingStep()>& request)
{
    // An answer is again a process and goes back to handleConnectProcess(), which is how one step
    // leads to the next.
    m_profile.runRequest(request, std::bind_front(&ProviderBinding::handleConnectProcess, this),
                         std::bind_front(&ProviderBinding::didFailConnect, this));
}

void ProviderBinding::handleConnectProcess(const Process& process)
{
    std::visit(
        [&]<class Step>(const Step& step) {
            // A process can hold steps that belong to other flows. Those end the binding with a
            // failure instead of being ignored.
            if constexpr (isStepOf<Step, ConnectSocialAccountProcess>)
                handleConnectStep(process, step);
            else
                didFailConnect(ProfileInteractorError::connectFailure);
        },
        process.step());
}

void ProviderBinding::handleConnectStep(const Process& process, const step::EnterOauthCode& request)
{
    // Apple's code comes from the host and needs no screen here. The other providers get one,
    // which reports back through the relay methods below.
    if (std::holds_alternative<OauthCodeParameters::Apple>(request.parameters.value))
        requestAppleCode(process.id().value);
    else
        showCodeScreen(process, request.parameters);
}

void ProviderBinding::handleConnectStep(const Process&, const step::Success& success)
{
    didConnect(success.account);
}

void ProviderBinding::handleConnectStep(const Process&, const step::Failure& failure)
{
    didFailConnect(failure.error);
}

void ProviderBinding::handleConnectStep(const Process&, const step::Unknown&)
{
    didFailConnect(ProfileInteractorError::connectFailure);
}

void ProviderBinding::requestAppleCode(const QString& processId)
{
    // The process ID is copied because the host answers later. If the host gives an error instead
    // of a code, the binding stops here without a message.
    const auto send = [this, processId](const Result<QString>& code) {
        if (code.isRight())
            runStep(
                [&] { return m_profile.interactor.enterOauthCode(processId, {EnterCodeData::Apple{code.right()}}); });
    };
    m_profile.host.tell(&ProfileModuleOutput::profileModuleDidRequestAppleIdAuthorizationCode,
                        completionFor<Result<QString>>(send));
}

void ProviderBinding::showCodeScreen(const Process& process, const OauthCodeParameters& parameters)
{
    if (!m_profile.config.urlScheme)
        return; // The provider would have no way back to the host.
    // Made for the first code screen, then kept for later screens and later bindings.
    if (!m_serverTimeProvider)
        m_serverTimeProvider = ServerTimeProviderFactory::makeProvider(m_profile.config);
    const Dependencies dependencies{.config = m_profile.config,
                                    .customization = m_profile.customization,
                                    .serverTimeProvider = m_serverTimeProvider,
                                    .oauthToken = m_profile.oauthToken};
    if (auto screen = makeProviderModule(StepContext::of(process, dependencies), parameters).view)
        m_profile.router.presentInNavigation(std::move(screen));
}

void ProviderBinding::didConnect(const UserAccount& account)
{
    m_profile.updateAccount(account);
    m_profile.router.openNotification({.title = customTexts(*m_provider).connectText.value_or(m_provider->connectText),
                                       .buttonTitle = ProfileTexts::successButtonTitle});
    trackLater(m_profile.config, Event::socialAccount(m_provider->service, Event::SocialAccountBinding::add));
}

void ProviderBinding::didFailConnect(const Error& error)
{
    if (error.is(PromiseError::cancel))
        return; // The state provider without a URL scheme, which ends as silently as the others do.
    const auto* failure = error.as<ProcessFailureError>();
    // Only an account that is already bound elsewhere gets the provider's own notification. Other
    // errors, including process failures of another kind, go to the general error display.
    if (!failure || !failure->is<ProcessFailureError::SocialAccountAlreadyBound>())
        return presentError(m_profile.view, error);
    m_profile.router.openNotification(
        {.title = customTexts(*m_provider).alreadyBoundText.value_or(m_provider->alreadyBoundText),
         .buttonTitle = ProfileTexts::failureButtonTitle});
}

// The providers' screens

void ProviderBinding::requestSberAuth(const SberAuthRequest& request, std::function<void(bool)> completion)
{
    m_profile.host.tell(&ProfileModuleOutput::profileModuleRequestSberAuth, request,
                        completionFor(std::move(completion)));
}

void ProviderBinding::requestVkAuth(const VkAuthRequest& request)
{
    // The VK screen passes no completion, so the token goes on to continueVkAuth() instead of back
    // to the caller.
    m_profile.host.tell(&ProfileModuleOutput::profileModuleRequestVkAuth, request,
                        completionFor<SilentToken>([this](const SilentToken& token) { continueVkAuth(token); }));
}

void ProviderBinding::requestEsiaAuth(const EsiaAuthRequest& request,
                                      std::function<void(std::optional<EsiaAuth>)> completion)
{
    m_profile.host.tell(&ProfileModuleOutput::profileModuleRequestEsiaAuth, request,
                        completionFor(std::move(completion)));
}

void ProviderBinding::providerDidCancel()
{
    m_profile.router.closePresented();
}

void ProviderBinding::processModuleDidReceive(ProcessModuleInput&, const Process& process)
{
    // The provider's screen closes before the next step is handled, as that step may present a
    // screen or a notification of its own. The process is copied for the post, which may outlive
    // the reference, and is tied to the current binding by m_waiting.
    m_profile.router.closePresented();
    postToMain(m_waiting.get(), [this, process] { handleConnectProcess(process); });
}

void ProviderBinding::expirableProcessValidatorDidRequireRestartProcess(ExpirableProcessValidatorInput&, ProcessType)
{
    // An expired process is not restarted: its screen closes as on a cancel, and the user can
    // start the binding again from the profile.
    providerDidCancel();
}

} // namespace quorvex
