#pragma once

#include "Models/Process.h"
#include "Platform/Async/Promise.h"

#include <Quorvex/Ui/Profile.h>

#include <QImage>

namespace quorvex {

class AccountService;
class ImageDownloadService;
class SocialAccountMediator;
class WebAuthorizationService;

/// Whether the service no longer accepts the user's token.
[[nodiscard]] bool isAuthorizationError(const Error& error);

/// What the profile asks of the service, with the user's token. Copies share their services.
class ProfileInteractor {
public:
    using BindingStep = Promise<ConnectSocialAccountProcess>;

    ProfileInteractor(const Config& config, QString oauthToken);

    [[nodiscard]] Promise<UserAccount> fetchAccount() const;
    [[nodiscard]] Promise<QImage> loadAvatar(const QUrl& url) const;

    [[nodiscard]] BindingStep connectSocialAccount(const std::optional<QString>& uid,
                                                   OauthServiceProvider service) const;
    [[nodiscard]] BindingStep enterOauthCode(const QString& processId, const EnterCodeData& code) const;
    [[nodiscard]] Promise<UserAccount> disconnectSocialAccount(OauthServiceProvider service) const;

    /// The address signs the user in, and so is a secret.
    [[nodiscard]] Promise<QUrl> fetchAccountDeletionUrl() const;

private:
    QString m_oauthToken;
    QUrl m_accountDeletionUrl;
    std::shared_ptr<ImageDownloadService> m_imageDownloadService;
    std::shared_ptr<AccountService> m_accountService;
    std::shared_ptr<SocialAccountMediator> m_socialAccountMediator;
    std::shared_ptr<WebAuthorizationService> m_webAuthorizationService;
};

} // namespace quorvex
