/*
 * Runs the flows that need a signed-in user. Each constructor reads `host.user->token`, so the
 * host must hold a user before one of these journeys begins. Three of them present a module with
 * themselves as its output, and `SignOut` calls a service without a screen. Their callbacks update
 * `m_host.user` where needed and then report an event to the host by name, which is what the tour
 * waits for.
 */
#include "SignedIn.h"

#include "Settings.h"

using namespace quorvex;

namespace demo {

Profile::Profile(Host& host)
    : m_host(host)
{
    host.present(ProfileAssembly::makeModule({host.config, host.user->token, host.customization}, this));
}

void Profile::close(const Account& account)
{
    // Closing without an account keeps the one that the host already has, rather than erasing it.
    if (account)
        m_host.user->account = account;
    m_host.finish("profileClosed");
}

void Profile::profileModuleDidReceiveAuthorizationError(Module&)
{
    // The token was refused, so the user is dropped before the host hears of it. The event is the
    // same as after `SignOut`.
    m_host.user.reset();
    m_host.finish("signedOut");
}

void Profile::profileModuleDidSuccessChangePassword(Module&)
{
    m_host.sheet()->dismissPresented(); // The profile leaves closing this flow to the host.
    m_host.tell("passwordChanged");
}

// The providers are offered only on the sandbox, and vouch for someone who is bound to no profile yet.

void Profile::profileModuleDidRequestAppleIdAuthorizationCode(Module&, std::function<void(Result<QString>)> completion)
{
    completion(appleCode(m_host, sandbox::Identity::Unbound));
}

void Profile::profileModuleRequestVkAuth(Module&, const VkAuthRequest&, std::function<void(SilentToken)> continuation)
{
    continuation(vkToken(m_host, sandbox::Identity::Unbound));
}

PartnerConsent::PartnerConsent(Host& host)
    : m_host(host)
{
    host.present(ConfirmAuxScopeAssembly::makeModule(
        {host.config, host.user->token, "coffee-shop", {"account-info", "wallet"}}, this));
}

void PartnerConsent::confirmAuxScopeDidSuccesshWith(const QString& cryptogram)
{
    const auto didDecrypt = [this](const Result<QString>& token) {
        if (token.isLeft())
            return m_host.fail(token.left());
        // Without the sandbox there is nobody to ask whose token it is. The event is still sent,
        // with a null `uid`, as it is for a token whose owner is not found.
        const auto owner = m_host.sandbox ? m_host.sandbox->ownerOf(token.right().toStdString()) : std::nullopt;
        m_host.finish("partnerAuthorized", {{"uid", owner ? QJsonValue(text(*owner)) : QJsonValue()}});
    };
    // Kept in a member, so that the mediator outlives this method while the answer is on its way.
    m_partnersMediator = AppDataTransferMediatorFactory::makeMediator(m_host.config);
    m_partnersMediator->decryptData(cryptogram, Host::onMain<QString>(this, didDecrypt));
}

QrSignIn::QrSignIn(Host& host)
    : m_host(host)
{
    // Needs a host with a sandbox, which starts the sign-in that is to be confirmed.
    host.present(SigninQrAssembly::makeModule({.config = host.config,
                                               .oauthToken = host.user->token,
                                               .signinQrProcessId = text(host.sandbox->createQrSignIn())},
                                              this));
}

SignOut::SignOut(Host& host)
    : m_service(RevokeTokenServiceFactory::makeService(host.config))
{
    // A `QuorvexError` counts as success here. With another error, the host is told of the failure
    // and keeps its user, so that signing out can be tried again.
    m_service->revoke(host.user->token, Host::onMain<Unit>(this, [&host](const Result<Unit>& result) {
                          // A token that the service no longer accepts is as good as revoked.
                          if (result.isLeft() && !result.left().as<QuorvexError>())
                              return host.fail(result.left());
                          host.user.reset();
                          host.finish("signedOut");
                      }));
}

} // namespace demo
