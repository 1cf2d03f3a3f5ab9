/*
 * Signs in through the bank outside the library: the desktop opens its application or its page,
 * and the answer returns as a link given to DeeplinkHandler. openBank() notes the issued state and
 * receiveLink() fills it in, so they go in that order unless the link already carries a state. A
 * return without a link cancels, which is why several tests turn on the order of activation and
 * link.
 */
#include "Flows/Providers/ProviderFixture.h"

#include <Quorvex/Ui/DeeplinkHandler.h>

namespace quorvex::test {
namespace {

class SberIdTest : public ProviderFixture {
protected:
    /// Up to the moment at which the library opens the bank.
    QUrl openBank()
    {
        // Forgets earlier addresses; otherwise the wait would end at once and first() would give
        // the address, and the state, of an older sign-in.
        desktop.opened.clear();
        signInWith(Start::SberId{});
        user.waitUntil([this] { return !desktop.opened.isEmpty(); }, "the bank to be opened");
        m_state = QUrlQuery(desktop.opened.first()).queryItemValue("state");
        return desktop.opened.first();
    }

    /// With a good code and the issued state in place of CODE and STATE.
    bool receiveLink(QString link = "myapp://sber_id?code=CODE&state=STATE")
    {
        // Gives back whether the library took the link. The replacement is case-sensitive, so the
        // keys "code" and "state" stay as they are.
        return DeeplinkHandler::applicationOpen(link.replace("CODE", codeOf(Provider::Sber)).replace("STATE", m_state));
    }

private:
    QString m_state;
};

TEST_F(SberIdTest, TheBanksApplicationIsPreferredToItsPageAndNeitherIsAFailure)
{
    const QUrl page = openBank();
    EXPECT_EQ(page.toString(QUrl::RemoveQuery),
              q("https://" + sandbox.addresses().sberHost + "/CSAFront/oidc/authorize.do"));
    EXPECT_THAT(page.query(QUrl::FullyDecoded).toStdString(),
                testing::MatchesRegex("response_type=code&scope=openid name&client_id=zelvanta&state=[^&]+&nonce=[^&]+"
                                      "&client_type=PRIVATE&redirect_uri=MyApp://sber_id"));

    desktop.schemes << "sberbankidexternallogin";
    // The state has a plus sign, which has to arrive as %2B, since a bare one in a query may be
    // read as a space.
    answerNextWithStep("/login", R"("step":"EnterOauthCode","oauthCodeParameters":{"service":"Sber",
        "responseType":"code","clientId":"id","state":"a+b","nonce":"n","scope":"s"})");
    EXPECT_EQ(openBank().toString(QUrl::FullyEncoded),
              "sberbankidexternallogin://sberbankid?response_type=code&scope=s&client_id=id&state=a%2Bb&nonce=n"
              "&redirect_uri=MyApp%3A//sber_id");

    // Now neither address can be opened, yet the attempt is still recorded, which is what
    // openBank() waits for.
    desktop.schemes.clear();
    openBank();
    user.sees(errorState).waitUntilIdle();
    // The failure is already on the screen, so coming back must not cancel on top of it.
    leaveAndReturn();
    EXPECT_TRUE(host.reports.isEmpty());
}

TEST_F(SberIdTest, OnlyTheLinkWithTheIssuedStateIsTakenAndOnlyOnce)
{
    LogRecorder log;
    config.loggingEnabled = true;
    openBank();
    // A wrong state, no state, no parameters, another provider's address and another scheme. All
    // are refused, and the sign-in goes on waiting.
    for (const char* link : {"myapp://sber_id?code=CODE&state=forged", "myapp://sber_id?code=CODE", "myapp://sber_id",
                             "myapp://esia?code=CODE&state=STATE", "other://sber_id?code=CODE&state=STATE"})
        EXPECT_FALSE(receiveLink(link)) << link;
    EXPECT_TRUE(user.isBusy());

    // The scheme and the host are matched without regard to case, while the redirect address sent
    // on keeps the configured spelling.
    EXPECT_TRUE(receiveLink("MYAPP://Sber_ID?code=CODE&state=STATE"));
    const QString token = host.waitForToken();
    EXPECT_EQ(token, boundToken());
    EXPECT_EQ(lastBody(codePath)["redirectUrl"].toString(), "MyApp://sber_id");

    // The repeated link is still recognised as the library's own, but it causes no second request,
    // and neither it nor the return after it adds a report.
    EXPECT_TRUE(receiveLink());
    leaveAndReturn();
    EXPECT_EQ(requestCount(codePath), 1);
    EXPECT_EQ(host.reports, QStringList{"authorized"});
    expectLoggedWithout(log, codePath, {token, lastBody(codePath)["code"].toString()});
}

TEST_F(SberIdTest, ARefusalAtTheBankIsAFailure)
{
    openBank();
    EXPECT_TRUE(receiveLink("myapp://sber_id?error=access_denied&state=STATE"));
    user.sees(errorState).press("Начать сначала");
    EXPECT_EQ(host.next(), "cancelled");
    EXPECT_EQ(requestCount(codePath), 0);
}

TEST_F(SberIdTest, ComingBackWithoutALinkCancelsOnce)
{
    openBank();
    leaveAndReturn();
    EXPECT_EQ(host.reports, QStringList{"cancelled"});
    leaveAndReturn();
    EXPECT_EQ(host.reports, QStringList{"cancelled"});
}

TEST_F(SberIdTest, ALinkThatFollowsTheActivationGoesFirst)
{
    openBank();
    // Posted and not called, so the link comes after the activation has been handled. Cancelling
    // right on activation would lose it.
    leaveAndReturn([this] { postToMain(qGuiApp, [this] { receiveLink(); }); });
    host.waitForToken();
    EXPECT_EQ(host.reports, QStringList{"authorized"});
}

TEST_F(SberIdTest, TheFocusPassingBetweenOurOwnWindowsIsNoReturn)
{
    openBank();
    // Both changes come in a row with nothing run in between, whereas leaveAndReturn() waits until
    // the leaving has been noticed.
    Q_EMIT qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
    Q_EMIT qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    QCoreApplication::processEvents();
    EXPECT_TRUE(host.reports.isEmpty());
    // At the activation itself nothing is reported yet; the cancellation follows a little later.
    leaveAndReturn([this] { EXPECT_TRUE(host.reports.isEmpty()); });
    EXPECT_EQ(host.reports, QStringList{"cancelled"});
}

TEST_F(SberIdTest, AHostMayOpenTheBankByItself)
{
    askHostFor(Start::SberId{});
    providerHost.answerSber(true);
    // openBank() was not called, so there is no noted state, and the link takes it from the host's
    // request.
    EXPECT_TRUE(receiveLink("myapp://sber_id?code=CODE&state=" + providerHost.sberRequest.state));
    providerHost.waitForToken();
    EXPECT_TRUE(desktop.opened.isEmpty());
}

} // namespace
} // namespace quorvex::test
