/*
 * Signs a person in through Esia in two ways: on the provider's page in the library's browser, and
 * through a host that hands over the code itself. A button on the page or a scripted redirect
 * sends the answer back, and the outcome is read from the host's reports and the requests made to
 * codePath. Config changes come before the sign-in that they are meant for.
 */
#include "Flows/Providers/ProviderFixture.h"

namespace quorvex::test {
namespace {

class EsiaTest : public ProviderFixture {
protected:
    static constexpr char pageTitle[] = "Вход через госпортал";

    void openPage()
    {
        signInWith(Start::EsiaId{});
        user.seesInPage(pageTitle);
    }
};

TEST_F(EsiaTest, APersonSignsInOnTheProvidersPageAndNoSecretIsLogged)
{
    LogRecorder log;
    config.loggingEnabled = true;
    openPage();
    // Read while the provider's page is still there: pressing the button ends it, and the secret
    // and state in its address go with it.
    const QUrlQuery asked = pageQuery();
    user.pressInPage("bound");

    const QString token = host.waitForToken();
    EXPECT_EQ(token, boundToken());
    EXPECT_EQ(host.reports, QStringList{"authorized"});
    EXPECT_FALSE(sheet->presentedViewController());
    expectLoggedWithout(log, codePath,
                        {token, lastBody(codePath)["code"].toString(), asked.queryItemValue("client_secret"),
                         asked.queryItemValue("state")});
}

TEST_F(EsiaTest, TheServicesValuesReachThePageIntact)
{
    config.esiaAuthUrl = q(sandbox.addresses().esiaAuthorize + "?stale=1");
    // The values hold characters that mean something in a query. Put in unescaped, "a+b=&c" would
    // be read as the secret "a b=" and a separate parameter "c", and "s%20" would lose its percent
    // sign and end in a space.
    answerNextWithStep("/login", R"("step":"EnterOauthCode","oauthCodeParameters":{"service":"Esia","clientId":"id",
        "clientSecret":"a+b=&c","scope":"x y","timestamp":"12:00 +0300","state":"s%20","redirectUri":"myapp://esia",
        "responseType":"code","accessType":"online"})");
    openPage();
    // Sorting makes the order of the parameters irrelevant, and each pair turns into "name,value"
    // when joined. The "stale" of the configured address is absent, so the service's parameters
    // replace that query.
    EXPECT_EQ(user.evaluateInPage("[...new URLSearchParams(location.search)].sort().join(' | ')").toString(),
              "access_type,online | client_id,id | client_secret,a+b=&c | redirect_uri,myapp://esia | "
              "response_type,code | scope,x y | state,s%20 | timestamp,12:00 +0300");
}

TEST_F(EsiaTest, ARedirectWithoutTheIssuedStateOrACodeSendsNothing)
{
    // A wrong state, no state, a code without a value, and a provider's error. The replacement is
    // case-sensitive, so the key "code" stays and just "CODE" is filled in.
    for (QString query : {"code=CODE&state=forged", "code=CODE", "code&state=STATE", "error=denied&state=STATE"}) {
        openPage();
        const QString state = pageQuery().queryItemValue("state");
        redirectPageTo("myapp://esia?" + query.replace("CODE", codeOf(Provider::Esia)).replace("STATE", state));
        user.sees(genericError);
        EXPECT_EQ(requestCount(codePath), 0) << qPrintable(query);
    }
    // The refused redirect leaves the last page usable, and an honest answer from it still signs
    // in.
    user.pressInPage("bound");
    const QString token = host.waitForToken();
    EXPECT_EQ(token, boundToken());
}

TEST_F(EsiaTest, ClosingTheBrowserEitherWayCancelsOnceAndForgetsItsCookies)
{
    openPage();
    // The max-age makes the cookie outlive a browser session, so it would still be there on the
    // second page if the browser kept its storage.
    EXPECT_EQ(user.evaluateInPage("document.cookie = 'who=me; max-age=999'; document.cookie").toString(), "who=me");
    user.pressEscape();
    EXPECT_EQ(host.next(), "cancelled");

    openPage();
    EXPECT_EQ(user.evaluateInPage("'[' + document.cookie + ']'").toString(), "[]");
    user.pressClose().seesActivity();
    EXPECT_EQ(host.reports, (QStringList{"cancelled", "cancelled"}));
}

TEST_F(EsiaTest, AFailureAfterTheRedirectShowsInPlaceOfTheBrowser)
{
    openPage();
    answerNext(codePath, 500, "oops");
    user.pressInPage("bound").sees("Не сработало").waitUntilIdle();
    // The failure itself is not reported. The host hears "cancelled" once the person presses the
    // button.
    EXPECT_TRUE(host.reports.isEmpty());
    user.press("Начать сначала");
    EXPECT_EQ(host.next(), "cancelled");
}

TEST_F(EsiaTest, AnAddressThatCannotBeOpenedIsAFailure)
{
    for (const char* address : {"", "file:///etc/passwd"}) {
        config.esiaAuthUrl = QUrl(address);
        signInWith(Start::EsiaId{});
        user.sees(errorState).waitUntilIdle();
    }
}

TEST_F(EsiaTest, TheHostsAnswerIsSentAsItIs)
{
    askHostFor(Start::EsiaId{});
    EXPECT_EQ(providerHost.esiaRequest.redirectUri, "MyApp://esia");
    // A state that was never issued is passed on here, while from the page it would stop the
    // request.
    providerHost.answerEsia(EsiaAuth{.state = "the host's own", .code = "code"});
    user.sees("Связь прервалась");
    EXPECT_EQ(lastBody(codePath)["state"].toString(), "the host's own");

    askHostFor(Start::EsiaId{});
    providerHost.answerEsia(EsiaAuth{.state = providerHost.esiaRequest.state, .code = codeOf(Provider::Esia)});
    const QString token = providerHost.waitForToken();
    EXPECT_EQ(token, boundToken());
}

} // namespace
} // namespace quorvex::test
