#include "Flows/Profile/ProfileTest.h"
#include "Support/Ui/LogRecorder.h"

namespace quorvex::test {
namespace {

class AccountDeletionTest : public ProfileTest {
protected:
    driver::User& openPage()
    {
        return user.choose("Удалить аккаунт из системы Zelvanta").seesInPage("Удалить аккаунт?");
    }
};

TEST_F(AccountDeletionTest, HoweverThePageIsClosedADeletedAccountIsSignedOut)
{
    const struct {
        const char* uid;
        std::function<void()> close;
        QStringList reports;
    } cases[] = {
        {sandbox::uids::plain, [this] { user.pressClose(); }, {"signed out"}},
        {sandbox::uids::withoutEmail, [this] { user.pressEscape(); }, {"signed out"}},
        {sandbox::uids::withProviders, [this] { user.closeWindow(); }, {"dismissed", "signed out"}},
        {sandbox::uids::sharedPhoneFirst, [this] { closeProfile(); }, {"signed out"}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.uid);
        openProfile(row.uid);
        openPage().pressInPage("delete").seesInPage("Аккаунт удалён");
        EXPECT_FALSE(sandbox.account(row.uid));
        row.close();
        user.waitUntil([this] { return profileHost.reports.contains("signed out"); });
        EXPECT_EQ(std::exchange(profileHost.reports, {}), row.reports);
    }
}

TEST_F(AccountDeletionTest, AnAccountThatIsKeptStaysSignedInAndTheAddressIsNeverLogged)
{
    LogRecorder log;
    config.loggingEnabled = true;
    openProfile();
    answerNext("/web-authorization", 500, "oops");
    user.choose("Profile.deleteAccount").sees(genericErrorText);
    waitForProfile();

    // The first check of the token succeeds, and the second fails for another reason than the token.
    sandbox.script({.pathSuffix = "/account", .skip = 1, .answer = sandbox::Answer{500, "oops"}});
    QStringList sessions;
    for (const int reads : {2, 3}) {
        sessions << openPage().evaluateInPage("new URLSearchParams(location.search).get('session')").toString();
        user.pressClose().waitUntil([&] { return requestCount("/account") == reads; });
        waitForProfile();
    }
    openPage();
    EXPECT_EQ(profileHost.reports, QStringList{});

    const QString logged = log.take().join('\n');
    EXPECT_TRUE(logged.contains("web-authorization"));
    for (const QString& session : sessions)
        EXPECT_FALSE(logged.contains(session));
}

} // namespace
} // namespace quorvex::test
