#include "Api/Errors/StatusErrors.h"
#include "Models/DefaultError.h"
#include "Services/ServicesFixture.h"

namespace quorvex::test {
namespace {

class AutomaticStepsTest : public ServicesFixture {
protected:
    /// One account for each letter, which is also its uid: "m" needs migration, "n" does not, and "u" does not say.
    static std::string accounts(std::string_view letters)
    {
        std::string list;
        for (const char letter : letters) {
            const char* migration = letter == 'm' ? "true" : letter == 'n' ? "false" : "null";
            list += std::string(list.empty() ? "" : ",") + R"({"title":"","services":[],"uid":")" + letter
                    + R"(","migrationRequired":)" + migration + "}";
        }
        return R"("accounts":[)" + list + "]";
    }

    /// The step and body that `mediator` sends by itself when a call of it is answered with `answer`; empty if none.
    template <class Mediator>
    std::string sentAfter(const Mediator& mediator, const std::string& answer)
    {
        sandbox.clearScripts();
        sandbox.clearRequests();
        answerNext("", 200, answer);
        answerNext("", 200, answerAt("Other"));
        const bool wentOn = isAt<step::Unknown>(valueOf(mediator->confirmPhone("p", "1")));
        EXPECT_EQ(requestCount(), wentOn ? 2 : 1);
        const sandbox::Request last = lastRequest();
        return wentOn ? last.target.substr(last.target.find("/p/") + 3) + ' ' + last.body : "";
    }

    /// How many requests `call` makes before it gives up on a service that answers everything with `answer`.
    template <class Call>
    int requestsUntilGivingUp(const std::string& answer, Call call)
    {
        sandbox.clearScripts();
        sandbox.clearRequests();
        answerNext("", 200, answer, 100);
        EXPECT_TRUE(errorOf(call()).is(DefaultError{}));
        return requestCount();
    }

    const std::string acquire = answerAt("AcquireAuthorization");
};

TEST_F(AutomaticStepsTest, SendsAFixedPhoneOnly)
{
    const std::string setPhone = answerAt("SetPhone", R"("countryCallingCodes":[])");
    config.prefilledParameters = {.phone = Config::PrefilledPhone{"7900", "RU", false}};
    EXPECT_EQ(sentAfter(makeLogin(), answerAt("EnterIdentifier")), R"(enter-identifier {"value":"7900"})");
    EXPECT_EQ(sentAfter(makeEnrollment(), setPhone), R"(set-phone {"countryCode":"RU","phone":"7900"})");

    config.prefilledParameters->phone->editable = true;
    EXPECT_EQ(sentAfter(makeLogin(), answerAt("EnterIdentifier")), "");
    EXPECT_EQ(sentAfter(makeEnrollment(), setPhone), "");
}

TEST_F(AutomaticStepsTest, OffersAccountsOnlyWhereThereIsAChoice)
{
    const struct {
        const char* accounts;
        std::optional<QString> drumveldClient;
        std::string choice;
        bool skipsSuggestion;
    } cases[] = {
        {"mn", {}, R"(choose-account {"uid":"n"})", false},
        {"um", {}, R"(choose-account {"uid":"u"})", false},
        {"nu", {}, "", false},
        {"mm", {}, "", true},
        {"", {}, "", true},
        {"mn", "", "", false},
        {"mm", "dv", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.accounts);
        config.dvOauthClientId = c.drumveldClient;
        EXPECT_EQ(sentAfter(makeLogin(), answerAt("ChooseAccount", accounts(c.accounts))), c.choice);
        EXPECT_EQ(sentAfter(makeRecovery(), answerAt("ChooseAccount", accounts(c.accounts))), c.choice);
        EXPECT_EQ(sentAfter(makeEnrollment(), answerAt("SuggestAccount", accounts(c.accounts))),
                  c.skipsSuggestion ? "suggest-account/continue []" : "");
    }
}

TEST_F(AutomaticStepsTest, FetchesTheTokenUnlessConsentIsNeeded)
{
    const std::string fetch = "acquire-authorization []";
    const std::pair<const char*, std::string> cases[] = {
        {"", fetch},
        {R"("applicationInfo":{"title":"","scopes":[]})", fetch},
        {R"("applicationInfo":{"title":"","scopes":[{"id":"a","titles":[]}]})", ""},
    };
    for (const auto& [application, expected] : cases) {
        const std::string answer = answerAt("AcquireAuthorization", application);
        EXPECT_EQ(sentAfter(makeLogin(), answer), expected);
        EXPECT_EQ(sentAfter(makeMigration(), answer), expected);
        EXPECT_EQ(sentAfter(makeMigration("prefilled"), answer), expected);
        EXPECT_EQ(sentAfter(makeEnrollment(), answer), fetch);
    }
}

TEST_F(AutomaticStepsTest, SignsInWithTheHostsAppleCodeAndFailsWithoutOne)
{
    const QString grant = q(sandbox.providerCode(sandbox::Provider::Apple, sandbox::Identity::Bound).code);
    const auto started = valueOf(makeLogin(AuthorizationProcessType::AppleId{grant})->startLogin(plainLogin));
    EXPECT_EQ(Process(started.process).accessToken(), q(sandbox.tokenOf(sandbox::uids::withProviders)));
    EXPECT_TRUE(started.profiledSessionId);

    const LoginType byApple{LoginType::Oauth{Origin::wallet, OauthServiceProvider::apple, "app"}};
    EXPECT_TRUE(errorOf(makeLogin()->startLogin(byApple)).is(LoginMediatorError::appleIdCodeNotSet));
}

TEST_F(AutomaticStepsTest, OneOperationAnswersAtMostSixteenSteps)
{
    const auto login = makeLogin();
    const auto enrollment = makeEnrollment();
    const auto migration = makeMigration("prefilled");
    const auto recovery = makeRecovery();
    EXPECT_EQ(requestsUntilGivingUp(acquire, [&] { return login->startLogin(plainLogin); }), 17);
    EXPECT_EQ(requestsUntilGivingUp(acquire, [&] { return login->submitPassword("p", "v"); }), 17);
    EXPECT_EQ(requestsUntilGivingUp(acquire, [&] { return enrollment->setEmail("p", "v"); }), 17);
    EXPECT_EQ(requestsUntilGivingUp(acquire, [&] { return migration->fetchAccessToken("p"); }), 17);
    EXPECT_EQ(requestsUntilGivingUp(answerAt("SetDrumveldToken"), [&] { return migration->setPassword("p", "v"); }),
              17);
    EXPECT_EQ(
        requestsUntilGivingUp(answerAt("ChooseAccount", accounts("n")), [&] { return recovery->enterPhone("p", "v"); }),
        17);
}

TEST_F(AutomaticStepsTest, TheAnswerToAFetchIsNotExaminedAgain)
{
    answerNext("", 200, acquire, 100);
    EXPECT_TRUE(isAt<step::AcquireAuthorization>(valueOf(makeLogin()->fetchAccessToken("p"))));
    EXPECT_TRUE(isAt<step::AcquireAuthorization>(valueOf(makeMigration()->fetchAccessToken("p"))));
    EXPECT_EQ(requestCount(), 2);
    EXPECT_TRUE(isAt<step::AcquireAuthorization>(valueOf(makeMigration()->setPassword("p", "v"))));
    EXPECT_EQ(requestCount(), 4);
}

TEST_F(AutomaticStepsTest, TheHostsDrumveldTokenIsSentUntilItIsRefused)
{
    const auto accepted = makeMigration(q(sandbox.drumveldToken()));
    answerNext("/set-drumveld-token", 500, R"({"error":{"type":"TechnicalError"}})");
    EXPECT_TRUE(errorOf(accepted->startMigration(softMigration)).as<InternalServerError>());
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(isAt<step::PickOrSetPhone>(valueOf(accepted->startMigration(softMigration)).process));

    sandbox.clearRequests();
    const auto refused = makeMigration("");
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(isAt<step::SetDrumveldToken>(valueOf(refused->startMigration(softMigration)).process));
    EXPECT_EQ(requestCount("/set-drumveld-token"), 1);
}

TEST_F(AutomaticStepsTest, OnlyThePrefilledMigrationFinishesAStepAfterItsRelease)
{
    auto migration = makeMigration();
    auto held = sandbox.script({.answer = sandbox::Answer{200, answerAt("Other")}, .hold = true});
    const auto cancelled = migration->setPassword("p", "v");
    releaseInMidCall(migration, held);
    EXPECT_TRUE(errorOf(cancelled).is(PromiseError::cancel));

    answerNext("/set-password", 200, answerAt("Other"));
    const auto finished = makeMigration("prefilled")->setPassword("p", "v");
    EXPECT_TRUE(outcomeOf(finished).isRight());

    migration = makeMigration(q(sandbox.drumveldToken()));
    held = sandbox.script({.pathSuffix = "/set-drumveld-token", .hold = true});
    const auto started = migration->startMigration(softMigration);
    ASSERT_TRUE(waitUntil([&] { return sandbox.wasReached(held); }));
    const std::weak_ptr<MigrationMediator> weak = std::exchange(migration, nullptr);
    sandbox.release(held);
    EXPECT_TRUE(isAt<step::PickOrSetPhone>(valueOf(started).process));
    EXPECT_TRUE(waitUntil([&] { return weak.expired(); }));
}

} // namespace
} // namespace quorvex::test
