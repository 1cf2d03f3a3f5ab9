/*
 * Checks the request for an email that follows the sign-in to an account without one, when the
 * configuration asks for it. The tests sign in up to that screen, then complete it, leave it or
 * script the server's next step, and compare the host's report with the account in the sandbox.
 * The host hears nothing before the request has ended, so each sign-in gives one report.
 */
#include "Flows/Credentials/CredentialsTest.h"

namespace quorvex::test {
namespace {

class AddEmailTest : public CredentialsTest {
protected:
    static constexpr auto uid = sandbox::uids::withoutEmail;

    AddEmailTest() { config.requestEmailIfAbsent = true; }

    void signInUpToTheRequest()
    {
        signInUpToPassword(uid);
        enterPassword(q(account(uid).password));
        user.sees("Укажите вашу почту");
    }

    void submitEmailAndGet(const std::string& step)
    {
        answerNextWithStep("/set-email", step);
        user.type("new@example.com").pressEnter();
    }
};

TEST_F(AddEmailTest, TheSignInCompletesWithTheAddedEmail)
{
    signInUpToTheRequest();
    EXPECT_TRUE(host.reports.isEmpty());
    setEmail("new@example.com");

    EXPECT_EQ(host.waitForToken(), q(sandbox.tokenOf(uid)));
    EXPECT_EQ(host.result->account.value().email.title, "new@example.com");
    EXPECT_EQ(account(uid).email, "new@example.com");
    EXPECT_EQ(sheet->presentedViewController(), nullptr);

    // The second sign-in finds the email in place and does not ask again, so the single request
    // counted below is the first one's.
    signInUpToPassword(uid);
    enterPassword(q(account(uid).password));
    host.waitForToken();
    EXPECT_EQ(requestCount("/account/email"), 1);
}

TEST_F(AddEmailTest, EveryOtherEndingIsReportedOnce)
{
    struct Case {
        const char* name;
        std::function<void()> end;
        const char* report;
    };
    // Returns the user at the failure screen, so that each case can go on with its own way out.
    const auto reachFailure = [this]() -> driver::User& {
        submitEmailAndGet(failureStep("FraudSuspected"));
        return user.sees("Связь прервалась");
    };
    const Case cases[] = {
        {"close", [this] { user.pressClose(); }, "cancelled"},
        {"Esc", [this] { user.pressEscape(); }, "cancelled"},
        {"the window", [this] { user.closeWindow(); }, "cancelled"},
        {"the failure's button", [&] { reachFailure().press("Ок, начнём заново"); }, "cancelled"},
        {"the failure's close", [&] { reachFailure().pressClose(); }, "cancelled"},
        {"Esc at the failure", [&] { reachFailure().pressEscape(); }, "cancelled"},
        {"an unknown step", [this] { submitEmailAndGet(unknownStep); }, "failed"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        signInUpToTheRequest();
        each.end();
        EXPECT_EQ(host.next(), each.report);
        user.doesNotSee("Укажите вашу почту").doesNotSee("Связь прервалась");
    }
    EXPECT_EQ(host.reports.size(), std::ssize(cases));
    // Even in the cases that submitted an email, the scripted answer stood in for the sandbox's
    // own, and nothing was stored.
    EXPECT_EQ(account(uid).email, "");
}

TEST_F(AddEmailTest, ASignInThatNeedsNoScreenCompletesWithoutAsking)
{
    const std::string token = sandbox.issueToken(uid);
    // The first answer already brings the token. No screen opens, and the missing email alone must
    // not bring one up.
    answerNextWithStep("/login", R"("step":"LoginSuccess","accessToken":")" + token + '"');
    makeCoordinator();
    coordinator->prepareProcess();

    EXPECT_EQ(host.waitForToken(), q(token));
    EXPECT_EQ(host.result->account.value().uid, uid);
    EXPECT_EQ(requestCount("/account/email"), 0);
}

} // namespace
} // namespace quorvex::test
