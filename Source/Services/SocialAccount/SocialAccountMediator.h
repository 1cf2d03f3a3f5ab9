#pragma once

#include "Services/Process/UserMediator.h"

namespace quorvex {

/// Binds an outside provider's account to the profile, and removes it.
class SocialAccountMediator final : public UserMediator<ConnectSocialAccountProcess> {
public:
    using Step = Promise<ConnectSocialAccountProcess>;

    explicit SocialAccountMediator(const Config& config);

    /// For the state identity provider, it is cancelled at once unless the host has a URL scheme.
    Step startConnectSocialAccount(const QString& oauthToken, OauthServiceProvider service,
                                   const std::optional<QString>& uid) const;
    Step enterOauthCode(const QString& oauthToken, const QString& processId, const EnterCodeData& data) const;
    Promise<UserAccount> disconnectSocialAccount(const QString& oauthToken, OauthServiceProvider provider) const;

private:
    Config m_config;
};

namespace SocialAccountMediatorFactory {

[[nodiscard]] std::shared_ptr<SocialAccountMediator> makeMediator(const Config& config);

} // namespace SocialAccountMediatorFactory
} // namespace quorvex
