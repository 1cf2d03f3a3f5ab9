#pragma once

#include "Models/RequestBodies.h"
#include "Services/Process/ClientMediator.h"

namespace quorvex {

enum class LoginMediatorError { appleIdCodeNotSet };

QString describeError(LoginMediatorError error);

/// Drives a sign-in. By itself it sends a fixed phone, picks the only usable account, hands over the Apple code, and
/// fetches the token when no consent is needed.
class LoginMediator final : public ClientMediator<LoginProcess> {
public:
    using Step = Promise<LoginProcess>;

    /// `socialAccount` is the provider with which the host asked to sign in, if any.
    LoginMediator(const Config& config, ServerTimeProviderPtr serverTimeProvider,
                  std::optional<AuthorizationProcessType::SocialAccount> socialAccount);

    Promise<Started<LoginProcess>> startLogin(const LoginType& type) const;
    Step submitIdentifier(const QString& processId, const QString& identifier) const;
    Step confirmPhone(const QString& processId, const QString& code) const;
    Step resendPhoneConfirmationCode(const QString& processId) const;
    Step confirmEmail(const QString& processId, const QString& code) const;
    Step resendEmailConfirmationCode(const QString& processId) const;
    Step chooseAccount(const QString& processId, const QString& uid) const;
    Step submitPassword(const QString& processId, const QString& password) const;
    Step enterOauthCode(const QString& processId, const EnterCodeData& data) const;
    /// Its answer is given as it comes, with no automatic step.
    Step fetchAccessToken(const QString& processId) const;

private:
    AutomaticStep automaticStep(const LoginProcess& process) const override;
    AutomaticStep sendingAppleCode(const QString& processId) const;
    LoginType effectiveType(const LoginType& type) const;

    std::optional<AuthorizationProcessType::SocialAccount> m_socialAccount;
};

namespace LoginMediatorFactory {

[[nodiscard]] std::shared_ptr<LoginMediator>
makeMediator(const Config& config, ServerTimeProviderPtr serverTimeProvider,
             std::optional<AuthorizationProcessType::SocialAccount> socialAccount);

} // namespace LoginMediatorFactory
} // namespace quorvex
