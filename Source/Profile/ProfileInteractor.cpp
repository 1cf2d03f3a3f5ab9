/*
 * Sends the profile's requests to four services, which the constructor makes from one config. Each
 * method adds the stored token where its request needs one and returns the promise at once, so
 * results and failures are for the caller to handle.
 */
#include "Profile/ProfileInteractor.h"

#include "Services/Account/AccountPromises.h"
#include "Services/SocialAccount/SocialAccountMediator.h"
#include "Services/UrlProvider/UrlProvider.h"
#include "Services/WebAuthorization/WebAuthorizationPromises.h"
#include "UIComponents/Image/ImageDownloadService.h"

#include <Quorvex/QuorvexError.h>

namespace quorvex {

// An `UnauthorizedError` counts, and so do two codes of `QuorvexError`. Other failures leave the
// token in use.
bool isAuthorizationError(const Error& error)
{
    return error.as<UnauthorizedError>() || error.is(QuorvexError::invalidToken)
           || error.is(QuorvexError::authorizationRevoked);
}

ProfileInteractor::ProfileInteractor(const Config& config, QString oauthToken)
    : m_oauthToken(std::move(oauthToken))
    , m_accountDeletionUrl(UrlProvider(config.host).accountDeletionUrl())
    , m_imageDownloadService(ImageDownloadServiceFactory::makeService(config))
    , m_accountService(AccountServiceFactory::makeService(config))
    , m_socialAccountMediator(SocialAccountMediatorFactory::makeMediator(config))
    , m_webAuthorizationService(WebAuthorizationServiceFactory::makeService(config))
{
}

Promise<UserAccount> ProfileInteractor::fetchAccount() const
{
    // The qualifier is needed: inside the class the bare name would find this method and hide the
    // free function.
    return quorvex::fetchAccount(*m_accountService, m_oauthToken);
}

Promise<QImage> ProfileInteractor::loadAvatar(const QUrl& url) const
{
    // The picture is asked for in the box of a large avatar, whatever size the address itself
    // would give.
    return m_imageDownloadService->fetchImage(url, PictureBox::ofAvatar(kit::AvatarView::Size::large));
}

auto ProfileInteractor::connectSocialAccount(const std::optional<QString>& uid, OauthServiceProvider service) const
    -> BindingStep
{
    // The mediator takes the service before the uid, the reverse of this method's own order.
    return m_socialAccountMediator->startConnectSocialAccount(m_oauthToken, service, uid);
}

auto ProfileInteractor::enterOauthCode(const QString& processId, const EnterCodeData& code) const -> BindingStep
{
    return m_socialAccountMediator->enterOauthCode(m_oauthToken, processId, code);
}

Promise<UserAccount> ProfileInteractor::disconnectSocialAccount(OauthServiceProvider service) const
{
    return m_socialAccountMediator->disconnectSocialAccount(m_oauthToken, service);
}

Promise<QUrl> ProfileInteractor::fetchAccountDeletionUrl() const
{
    // The stored address is only the target. The authorized one is requested on each call and is
    // not kept here.
    return fetchAuthorizedUrl(*m_webAuthorizationService, m_accountDeletionUrl, m_oauthToken);
}

} // namespace quorvex
