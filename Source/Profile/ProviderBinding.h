#pragma once

#include "Coordinators/ProviderRelay.h"
#include "Platform/Async/CalledAtOnce.h"
#include "Profile/ProfileContext.h"

namespace quorvex {

enum class ProfileInteractorError {
    connectFailure, ///< The binding has come to a step that this version does not know.
};

QString describeError(ProfileInteractorError error);

/// Binds the outside providers to the account, one at a time, and unbinds them.
class ProviderBinding final : public ProviderRelay {
public:
    explicit ProviderBinding(ProfileContext& profile)
        : m_profile(profile)
    {
    }

    /// Offers to unbind a provider that is bound, and binds one that is not.
    void toggle(const ProfileProvider& provider);

private:
    void showDisconnectAlert(const ProfileProvider& provider, const QString& accountTitle);
    void disconnect(const ProfileProvider& provider);

    void connect(const ProfileProvider& provider);
    /// The request is called before this returns, or not at all, so it may capture by reference.
    void runStep(const CalledAtOnce<ProfileInteractor::BindingStep()>& request);
    void handleConnectProcess(const Process& process);
    /// One for each step of a binding, so that a step added to it does not build until it is handled here.
    void handleConnectStep(const Process& process, const step::EnterOauthCode& request);
    void handleConnectStep(const Process& process, const step::Success& success);
    void handleConnectStep(const Process& process, const step::Failure& failure);
    void handleConnectStep(const Process& process, const step::Unknown& unknown);
    void requestAppleCode(const QString& processId);
    void showCodeScreen(const Process& process, const OauthCodeParameters& parameters);
    void didConnect(const UserAccount& account);
    void didFailConnect(const Error& error);

    void requestSberAuth(const SberAuthRequest& request, std::function<void(bool)> completion) override;
    void requestVkAuth(const VkAuthRequest& request) override;
    void requestEsiaAuth(const EsiaAuthRequest& request,
                         std::function<void(std::optional<EsiaAuth>)> completion) override;
    void providerDidCancel() override;
    void processModuleDidReceive(ProcessModuleInput& module, const Process& process) override;
    void expirableProcessValidatorDidRequireRestartProcess(ExpirableProcessValidatorInput& validator,
                                                           ProcessType processType) override;

    /// A completion for the host, which brings its first answer to the main thread while the binding lasts.
    template <class Answer>
    [[nodiscard]] std::function<void(Answer)> completionFor(std::function<void(Answer)> handler);
    [[nodiscard]] const Customization::Social::Details& customTexts(const ProfileProvider& provider) const;

    ProfileContext& m_profile;
    ServerTimeProviderPtr m_serverTimeProvider;
    /// The latest binding: its provider, and the owner of all that it still waits for.
    const ProfileProvider* m_provider = nullptr;
    std::unique_ptr<QObject> m_waiting;
};

} // namespace quorvex
