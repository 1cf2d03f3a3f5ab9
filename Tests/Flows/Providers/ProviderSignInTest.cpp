// VK ID and Apple, which only the host talks to, and what all providers share.

#include "Flows/Providers/ProviderFixture.h"

#include <Quorvex/Deployment.h>

namespace quorvex::test {
namespace {

/// A host that forgot the VK ID request would leave its screen waiting for ever, so it cannot be made.
struct HostWithoutVkId : AuthorizationCoordinatorDelegate {
    void authorizationCoordinatorDidAcquireAuthorizationToken(AuthorizationCoordinator&,
                                                              const AuthorizationResult&) override
    {
    }
    void authorizationCoordinatorDidCancel(AuthorizationCoordinator&) override {}
    void authorizationCoordinatorDidFailureWith(AuthorizationCoordinator&, const Error&) override {}
    void authorizationCoordinatorDidRecoverPassword(AuthorizationCoordinator&) override {}
};
// Checked when compiling: the struct overrides four functions, so it stays abstract just as long
// as the delegate has another one without a body.
static_assert(std::is_abstract_v<HostWithoutVkId>);

class ProviderSignInTest : public ProviderFixture {
protected:
    // Goes through the coordinator and not through a completion, so askHostFor() has to come
    // first. The uuid belongs to the same grant as the code.
    void answerAsVk(Identity identity)
    {
        const sandbox::ProviderCode granted = sandbox.providerCode(Provider::Vk, identity);
        coordinator->continueVkAuth(SilentToken{.code = q(granted.code), .uuid = q(granted.uuid)});
    }

    // Leaves providerHost as the delegate, so what the tests do next is reported there and not to
    // host.
    void reachNotConnected()
    {
        askHostFor(Start::VkId{});
        answerAsVk(Identity::Unbound);
        user.sees("Нужно привязать VK ID к кошельку");
    }

    // `owner` goes inside the error object and brings its own leading comma: with ,"phone":"+7900"
    // the object has a type and a phone, and with an empty string just the type. The failure comes
    // from /login, so no code has to be exchanged.
    void openNotConnected(const Start::SocialAccount& provider, const std::string& owner)
    {
        answerNextWithStep("/login",
                           R"("step":"LoginFailure","error":{"type":"OauthAccountNotConnected")" + owner + '}');
        signInWith(provider);
        user.sees("Войти");
    }
};

TEST_F(ProviderSignInTest, VkIdAndAppleSignInWithWhatTheHostGives)
{
    askHostFor(Start::VkId{});
    EXPECT_EQ(providerHost.vkRequest.clientId, "zelvanta");
    answerAsVk(Identity::Bound);
    QString token = providerHost.waitForToken();
    EXPECT_EQ(token, boundToken());
    // The address sent with a VK ID token is made of the configured scheme, its capitals kept, and
    // the host of the web site.
    EXPECT_EQ(lastBody(codePath)["redirectUrl"].toString(), "MyApp://" + Deployment::current().webSiteUrl.host());

    // Apple's code comes with the start itself, so the host is not asked for anything and the
    // plain one will do.
    signInWith(Start::AppleId{codeOf(Provider::Apple)});
    token = host.waitForToken();
    EXPECT_EQ(token, boundToken());
    EXPECT_EQ(host.result->authorizationProcess, AuthorizationProcess::login);
}

TEST_F(ProviderSignInTest, VkIdFailsWithoutATokenOrAnAddressToSendWithIt)
{
    askHostFor(Start::VkId{});
    coordinator->continueVkAuth(std::nullopt);
    user.sees(errorState).press("Начать сначала");
    EXPECT_EQ(providerHost.next(), "cancelled");

    // A space cannot be part of a scheme, so no address can be made. That shows an error to the
    // person and sends nothing.
    config.urlScheme = "no scheme";
    askHostFor(Start::VkId{});
    answerAsVk(Identity::Bound);
    user.sees(errorState).waitUntilIdle();
    EXPECT_EQ(requestCount(codePath), 0);

    // With no scheme at all the host gets an internal failure at once, unlike with the malformed
    // one above.
    config.urlScheme.reset();
    signInWith(Start::VkId{});
    EXPECT_EQ(host.next(), "failed");
    EXPECT_EQ(*host.error->as<ProcessCoordinatorError>(), ProcessCoordinatorError::internal);
}

TEST_F(ProviderSignInTest, AHostMayTurnToARegistrationAndItsLateAnswerDoesNothing)
{
    askHostFor(Start::VkId{});
    coordinator->restartThirdPartyAuthorization();
    user.sees("Ваш мобильный");
    // Answers a request that the registration has already replaced. The count of zero at the end
    // shows that this code was not sent.
    answerAsVk(Identity::Bound);

    answerNext("/enrollment", 500, "oops");
    coordinator->restartThirdPartyAuthorization();
    EXPECT_EQ(providerHost.next(), "failed");
    EXPECT_EQ(requestCount(codePath), 0);
}

TEST_F(ProviderSignInTest, AHostMayEndTheFlowWhenItIsAsked)
{
    // Ends everything from within the report. ProviderHost stores the completion before it notes
    // the request, so the answers below can still be given after the flow is gone.
    providerHost.onReport = [this] {
        delete sheet->window();
        coordinator.reset();
    };
    askHostFor(Start::VkId{});
    askHostFor(Start::SberId{});
    // For a living flow, false would leave the opening of the bank to the library. Here nothing
    // may be opened.
    providerHost.answerSber(false);
    askHostFor(Start::EsiaId{});
    providerHost.answerEsia(std::nullopt);
    EXPECT_TRUE(desktop.opened.isEmpty());
    EXPECT_FALSE(user.window());
}

TEST_F(ProviderSignInTest, AnUnboundPersonSignsInToTheirWalletAndIsBound)
{
    reachNotConnected();
    user.press("Войти").sees("Вход").type(q(account().phone)).pressEnter();
    enterSmsCode();
    enterPassword(q(account().password));

    providerHost.waitForToken();
    EXPECT_TRUE(account().providers.contains(Provider::Vk));
    EXPECT_TRUE(providerHost.result->bindSocialAccountResult);
    EXPECT_EQ(tracker->events.last(), "socialAccounts.VkID.loginSucces");
}

TEST_F(ProviderSignInTest, AnUnboundPersonCreatesAWalletAndIsBound)
{
    reachNotConnected();
    // The host hears of the failure, but the screen stays, so the same button can be pressed
    // again.
    answerNext("/enrollment", 500, "oops");
    user.press("Создать кошелёк");
    EXPECT_EQ(providerHost.next(), "failed");

    user.press("Создать кошелёк").sees("Ваш мобильный").type("9161234567").pressEnter();
    enterSmsCode();
    setPassword();
    setEmail("new@example.com");
    // The new wallet's id is not known beforehand, so it is found through the token.
    const std::string uid = sandbox.ownerOf(providerHost.waitForToken().toStdString()).value();
    EXPECT_TRUE(account(uid.c_str()).providers.contains(Provider::Vk));
    EXPECT_EQ(tracker->events.last(), "socialAccounts.VkID.registrationSuccess");
}

TEST_F(ProviderSignInTest, TheNotConnectedScreenNamesTheProviderAndWhatIsKnownOfThePerson)
{
    const auto row = [this](const QString& text) { return user.visibleTexts().contains(text); };
    // Replaces the texts for VK ID alone; the other providers below keep the default ones.
    customization.social.vk = {.notConnectedScreenTitle = "Свой заголовок",
                               .notConnectedText = "Свой текст",
                               .notConnectedEnrollButtonTitle = "Завести",
                               .notConnectedLoginButtonTitle = "Войти в свой"};

    // When both are known, the phone is shown and the email is not. The next case has no phone and
    // falls back to the email.
    openNotConnected(Start::AppleId{"code"}, R"(,"phone":"+7900","email":"a@example.com")");
    user.sees("Нужно привязать Apple ID к кошельку").sees("или создайте новый").sees("Создать кошелёк");
    EXPECT_TRUE(row("Apple ID") && row("+7900") && !row("a@example.com"));

    openNotConnected(Start::SberId{}, R"(,"email":"a@example.com")");
    EXPECT_TRUE(row("Сбер ID") && row("a@example.com"));

    // With its own texts in place and nothing known of the person, the screen does not name VK ID.
    openNotConnected(Start::VkId{}, "");
    user.sees("Свой заголовок").sees("Свой текст").sees("Завести").sees("Войти в свой").doesNotSee("VK ID");

    openNotConnected(Start::EsiaId{}, "");
    EXPECT_TRUE(row("Госуслуги"));
}

} // namespace
} // namespace quorvex::test
