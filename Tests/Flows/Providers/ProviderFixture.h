#pragma once

#include "Flows/Credentials/CredentialsTest.h"
#include "Platform/Kit/ApplicationActivity.h"
#include "Support/Ui/LogRecorder.h"

#include <QGuiApplication>
#include <QUrlQuery>

namespace quorvex::test {

/// A host that notes the providers' requests as "asked", and leaves the answers to the test.
class ProviderHost final : public AuthorizationHost {
public:
    SberAuthRequest sberRequest;
    VkAuthRequest vkRequest;
    EsiaAuthRequest esiaRequest;
    std::function<void(bool)> answerSber;
    std::function<void(std::optional<EsiaAuth>)> answerEsia;

private:
    void authorizationCoordinatorRequestSberAuth(AuthorizationCoordinator&, const SberAuthRequest& request,
                                                 std::function<void(bool)> completion) override
    {
        sberRequest = request;
        answerSber = std::move(completion);
        note("asked");
    }

    void authorizationCoordinatorRequestVkAuth(AuthorizationCoordinator&, const VkAuthRequest& request) override
    {
        vkRequest = request;
        note("asked");
    }

    void authorizationCoordinatorRequestEsiaAuth(AuthorizationCoordinator&, const EsiaAuthRequest& request,
                                                 std::function<void(std::optional<EsiaAuth>)> completion) override
    {
        esiaRequest = request;
        answerEsia = std::move(completion);
        note("asked");
    }
};

/// The journeys that bring in an identity from outside.
class ProviderFixture : public CredentialsTest {
protected:
    using Start = AuthorizationProcessType;
    using Identity = sandbox::Identity;
    using Provider = sandbox::Provider;

    static constexpr char codePath[] = "/enter-oauth-code";
    static constexpr char errorState[] = "Попробуйте войти по-другому";

    ProviderFixture()
    {
        config.urlScheme = "MyApp";
        config.dvOauthClientId = q(sandbox.addresses().drumveldClientId);
    }

    /// With `host`, which leaves all it can to the library.
    void signInWith(const Start::SocialAccount& provider) { open(Start::LoginWithSocialAccount{provider}); }

    /// With `providerHost`, up to the request that it gets.
    void askHostFor(const Start::SocialAccount& provider)
    {
        signInWith(provider);
        coordinator->setDelegate(&providerHost);
        ASSERT_EQ(providerHost.next(), "asked");
    }

    QString codeOf(Provider provider, Identity identity = Identity::Bound)
    {
        return q(sandbox.providerCode(provider, identity).code);
    }

    [[nodiscard]] QString boundToken() const { return q(sandbox.tokenOf(sandbox::uids::withProviders)); }

    /// Has the page in sight go to `address` as a provider sends it there: by a redirect.
    void redirectPageTo(const QString& address)
    {
        const auto redirect = sandbox.script(
            {.pathSuffix = "/elsewhere", .answer = sandbox::Answer{302, "", {{"Location", address.toStdString()}}}});
        user.evaluateInPage("location.href = '/elsewhere'");
        user.waitUntil([&] { return sandbox.wasReached(redirect); }, "the redirect");
    }

    /// The query of the page in sight.
    QUrlQuery pageQuery() { return QUrlQuery(QUrl(user.evaluateInPage("location.href").toString())); }

    /// The user goes to another application and comes back; `onReturn` follows the activation at once. By the end,
    /// the screens have heard of both.
    void leaveAndReturn(const std::function<void()>& onReturn = [] {})
    {
        bool isHere = true;
        const kit::ApplicationActivity activity([&](bool isActive) { isHere = isActive; });
        Q_EMIT qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
        user.waitUntil([&] { return !isHere; }, "the user to leave");
        Q_EMIT qGuiApp->applicationStateChanged(Qt::ApplicationActive);
        onReturn();
        user.waitUntil([&] { return isHere; }, "the user to return");
    }

    /// `path` shows that the log was on.
    static void expectLoggedWithout(LogRecorder& log, const QString& path, const QStringList& secrets)
    {
        const QString logged = log.take().join('\n');
        EXPECT_TRUE(logged.contains(path)) << qPrintable(logged);
        for (const QString& secret : secrets)
            EXPECT_FALSE(logged.contains(secret)) << qPrintable(secret + " in\n" + logged);
    }

    ProviderHost providerHost;
};

} // namespace quorvex::test
