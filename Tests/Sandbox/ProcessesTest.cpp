#include "SandboxFixture.h"

namespace quorvex::sandbox {
namespace {

using namespace std::chrono_literals;

class SandboxProcesses : public SandboxFixture {
protected:
    struct Move {
        std::string action;
        Json body; ///< "CODE" stands for the code sent last.
        std::string outcome;
    };

    void walk(const std::vector<Move>& moves)
    {
        for (const Move& move : moves)
            ASSERT_EQ(step(move.action, move.body == "CODE" ? Json(sandbox->lastCode()) : move.body), move.outcome)
                << family << ' ' << move.action;
    }

    std::string sendProviderCode(const char* service, const ProviderCode& granted)
    {
        return step("enter-oauth-code", {{"oauthService", service},
                                         {"code", granted.code},
                                         {"sessionId", granted.uuid},
                                         {"state", process["oauthCodeParameters"].value("state", "")},
                                         {"redirectUrl", "app://back"}});
    }

    std::string startOauthLogin(const char* service)
    {
        return start("login",
                     {{"type", "Oauth"}, {"origin", "Wallet"}, {"oauthService", service}, {"applicationId", ""}});
    }

    static Json phone(const char* national) { return {{"type", "Raw"}, {"phone", national}, {"countryCode", "RU"}}; }

    const Json none = Json::array();
};

TEST_F(SandboxProcesses, LoginChecksOrderAndLetsThePersonGoBack)
{
    sandbox->setRules({.asksConsent = true});
    ASSERT_EQ(start("login"), "EnterIdentifier");
    walk({{"enter-password", "Sandbox123", "400 InvalidStep"},
          {"enter-identifier", "nonsense", "400 IllegalParameters"},
          {"enter-identifier", "+79990000000", "200 AccountNotFound"},
          {"enter-identifier", "ivan@example.com", "ConfirmEmail"},
          {"confirm-email", "CODE", "EnterPassword"},
          {"confirm-email", "CODE", "400 InvalidStep"},
          {"enter-identifier", "8 (900) 222-22-22", "ConfirmPhone"},
          {"enter-password", "Sandbox123", "400 InvalidStep"},
          {"confirm-phone", "CODE", "ChooseAccount"},
          {"choose-account", {{"uid", uids::plain}}, "400 IllegalParameters"},
          {"choose-account", {{"uid", uids::sharedPhoneFirst}}, "EnterPassword"},
          {"choose-account", {{"uid", uids::sharedPhoneSecond}}, "EnterPassword"},
          {"enter-password", "Sandbox123", "AcquireAuthorization"}});
    EXPECT_FALSE(process["applicationInfo"]["scopes"].empty());
    walk(
        {{"acquire-authorization", none, "LoginSuccess"}, {"enter-identifier", "ivan@example.com", "400 InvalidStep"}});
    EXPECT_EQ(process["accessToken"], sandbox->tokenOf(uids::sharedPhoneSecond));
}

TEST_F(SandboxProcesses, CodesPasswordsAndProcessesRunOut)
{
    std::vector<std::string> recipients;
    sandbox->onCodeSent([&](const SentCode& sent) { recipients.push_back(sent.recipient); });
    start("login");
    walk({{"enter-identifier", "9001234567", "ConfirmPhone"},
          {"confirm-phone/resend", none, "200 TooFrequentlyResend"}});
    const std::string firstCode = sandbox->lastCode();
    sandbox->shiftClock(5min);
    walk({{"confirm-phone", "CODE", "200 CodeExpired"},
          {"confirm-phone/resend", none, "ConfirmPhone"},
          {"confirm-phone", firstCode, "200 InvalidCode"}});
    EXPECT_EQ(answer["error"]["attemptsLeft"], 2);
    walk({{"confirm-phone", "CODE", "EnterPassword"},
          {"enter-password", "wrong", "200 InvalidPassword"},
          {"enter-password", "wrong", "200 InvalidPassword"},
          {"enter-password", "wrong", "LoginFailure MaxWrongPasswordAttemptsReached"}});
    sandbox->onCodeSent({});
    EXPECT_THAT(recipients, testing::ElementsAre("+79001234567", "+79001234567"));

    start("login");
    walk({{"enter-identifier", "9001234567", "ConfirmPhone"},
          {"confirm-phone", "CODE", "EnterPassword"},
          {"enter-password", "Sandbox123", "200 TemporaryBanned"}});
    sandbox->shiftClock(15min);
    walk({{"enter-password", "Sandbox123", "400 ProcessExpired"}});
}

TEST_F(SandboxProcesses, EnrollmentMakesAnAccountOrLeadsToAKnownOne)
{
    ASSERT_EQ(start("enrollment"), "SetPhone");
    walk({{"set-phone", phone("123"), "400 IllegalParameters"},
          {"set-phone", phone("9001234567"), "ConfirmPhone"},
          {"confirm-phone", "CODE", "SuggestAccount"}});
    const Json enrollment = process;
    const auto loginAs = [&](const char* uid) {
        return post("login", {{"type", "Enrollment"}, {"enrollmentId", enrollment["id"]}, {"uid", uid}});
    };
    EXPECT_EQ(loginAs(uids::withoutEmail), "400 IllegalParameters");
    EXPECT_EQ(loginAs(uids::plain), "EnterPassword");

    process = enrollment;
    walk({{"suggest-account/continue", none, "SetPassword"},
          {"set-password", "weak", "200 PasswordRequirementsViolated"},
          {"set-password", "Another123", "SetEmail"},
          {"set-email", "ivan@example.com", "200 EmailAlreadyTaken"},
          {"set-email", "new@example.com", "ConfirmEmail"},
          {"confirm-email", "CODE", "AcquireAuthorization"},
          {"acquire-authorization", none, "EnrollmentSuccess"}});
    const Account made = sandbox->account(sandbox->ownerOf(process["accessToken"]).value()).value();
    EXPECT_EQ(made.phone + made.email + made.password, "+79001234567new@example.comAnother123");
}

TEST_F(SandboxProcesses, MigrationMovesOnlyAnAccountThatNeedsIt)
{
    start("login");
    walk({{"enter-identifier", "+79004444444", "ConfirmPhone"}, {"confirm-phone", "CODE", "ChooseAccount"}});
    ASSERT_EQ(start("migration", {{"type", "Login"}, {"loginProcessId", process["id"]}, {"uid", uids::needsMigration}}),
              "SetDrumveldToken");
    walk({{"set-drumveld-token", "forged", "400 IllegalParameters"},
          {"set-drumveld-token", sandbox->drumveldToken(), "SetPhone"},
          {"set-phone", phone("9007777777"), "ConfirmPhone"},
          {"confirm-phone", "CODE", "SetEmail"}});
    walk({{"set-email",
           {{"type", "Suggestion"}, {"id", process["inputType"]["suggestion"]["items"][0]["id"]}},
           "ConfirmEmail"},
          {"confirm-email", "CODE", "SetPassword"},
          {"set-password", "Another123", "AcquireAuthorization"},
          {"acquire-authorization", none, "MigrationSuccess"}});
    EXPECT_EQ(sandbox->account(uids::needsMigration)->phone, "+79007777777");

    for (const auto& [uid, failure] : {std::pair{uids::needsMigration, "MigrationFailure NotNeedMigration"},
                                       {"", "MigrationFailure NotRegistered"}}) {
        start("migration", {{"type", "Soft"}, {"origin", "Wallet"}});
        EXPECT_EQ(step("set-drumveld-token", sandbox->drumveldToken(uid)), failure);
    }
}

TEST_F(SandboxProcesses, RecoveredPasswordIsTheOneThatWorks)
{
    start("password-recovery");
    walk({{"enter-phone", "+79990000000", "Failure AccountForRecoveryNotFound"}});
    start("password-recovery");
    walk({{"enter-phone", "+79001234567", "ConfirmPhone"},
          {"confirm-phone", "CODE", "ConfirmEmail"},
          {"confirm-email", "CODE", "SetPassword"},
          {"set-password", "Another123", "Success"}});
    start("login");
    walk({{"enter-identifier", "+79001234567", "ConfirmPhone"},
          {"confirm-phone", "CODE", "EnterPassword"},
          {"enter-password", "Sandbox123", "200 InvalidPassword"},
          {"enter-password", "Another123", "AcquireAuthorization"}});
}

TEST_F(SandboxProcesses, ChangesReachTheAccount)
{
    const std::pair<std::string, std::vector<Move>> roads[] = {
        {"account/email",
         {{"enter-password", "Sandbox123", "ConfirmEmail"},
          {"confirm-email/forgot", none, "ConfirmPhone"},
          {"confirm-phone", "CODE", "SetEmail"},
          {"set-email", "new@example.com", "ConfirmEmail"},
          {"confirm-email", "CODE", "Success"}}},
        {"account/password", {{"enter-password/forgot", none, "Failure RequiredPasswordRecovery"}}},
        {"account/password",
         {{"enter-password", "Sandbox123", "ConfirmPhone"},
          {"confirm-phone/forgot", none, "ConfirmEmail"},
          {"confirm-email", "CODE", "SetPassword"},
          {"set-password", "Another123", "Success"}}},
        {"account/phone", {{"confirm-phone/forgot", none, "Failure ContactTechnicalSupport"}}},
        {"account/phone",
         {{"confirm-phone", "CODE", "SetPhone"},
          {"set-phone", phone("9007777777"), "ConfirmPhone"},
          {"confirm-phone", "CODE", "Success"}}},
    };
    signIn(uids::plain);
    for (const auto& [path, moves] : roads) {
        start(path, none);
        walk(moves);
    }
    const Account changed = sandbox->account(uids::plain).value();
    EXPECT_EQ(changed.phone + changed.email + changed.password, "+79007777777new@example.comAnother123");

    start("account/phone", none);
    signIn(uids::withoutEmail);
    walk({{"confirm-phone", "CODE", "400 InvalidStep"}});
}

TEST_F(SandboxProcesses, ProviderCodesWorkOnce)
{
    for (const auto& [service, provider] : {std::pair{"Apple", Provider::Apple},
                                            {"Sber", Provider::Sber},
                                            {"Vk", Provider::Vk},
                                            {"Esia", Provider::Esia}}) {
        const ProviderCode granted = sandbox->providerCode(provider, Identity::Bound);
        for (const char* outcome : {"AcquireAuthorization", "LoginFailure InvalidOauthSecret"}) {
            ASSERT_EQ(startOauthLogin(service), "EnterOauthCode");
            EXPECT_EQ(sendProviderCode(service, granted), outcome) << service;
        }
    }
}

TEST_F(SandboxProcesses, ProviderUserIsBoundToOneAccountAtATime)
{
    startOauthLogin("Vk");
    ASSERT_EQ(sendProviderCode("Vk", sandbox->providerCode(Provider::Vk, Identity::Unbound)),
              "LoginFailure OauthAccountNotConnected");
    start("login", {{"type", "Identifier"}, {"origin", "Wallet"}, {"loginOauthProcessId", process["id"]}});
    walk({{"enter-identifier", "+79001234567", "ConfirmPhone"},
          {"confirm-phone", "CODE", "EnterPassword"},
          {"enter-password", "Sandbox123", "AcquireAuthorization"},
          {"acquire-authorization", none, "LoginSuccess"}});
    EXPECT_EQ(process["bindSocialAccountResult"]["status"], "Success");

    const auto bindToAnother = [&] {
        signIn(uids::withoutEmail);
        start("account/social-account",
              {{"oauthService", "Vk"}, {"applicationId", ""}, {"clientId", sandbox->credentials().clientId}});
        return sendProviderCode("Vk", sandbox->providerCode(Provider::Vk, Identity::Unbound));
    };
    EXPECT_EQ(bindToAnother(), "Failure SocialAccountAlreadyBound");
    signIn(uids::plain);
    EXPECT_EQ(send("DELETE", "account/social-account/Vk"), "200");
    EXPECT_EQ(bindToAnother(), "Success");
}

} // namespace
} // namespace quorvex::sandbox
