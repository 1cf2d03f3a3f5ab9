#include "Services/ServicesFixture.h"

namespace quorvex::test {
namespace {

/// Every step of every mediator reaches its own path, with its body and its kind of credential.
class MediatorRequestsTest : public ServicesFixture {
protected:
    static constexpr const char* value = R"({"value":"v"})";
    static constexpr const char* phone = R"({"countryCode":"RU","phone":"7"})";
    static constexpr const char* uid = R"({"uid":"u"})";

    MediatorRequestsTest() { answerNext("", 200, answerAt("Other"), 100); }

    template <class ProcessValue>
    void sends(const Promise<ProcessValue>& call, const char* step, const char* body = "[]")
    {
        valueOf(call);
        expectLast(step, body);
    }

    void expectLast(const char* step, const char* body) const
    {
        const sandbox::Request request = lastRequest();
        EXPECT_EQ(request.target, "/api/varur/v1/" + resource + "/p/" + step);
        EXPECT_EQ(request.body, body) << step;
        EXPECT_TRUE(request.header("Authorization")
                        .value()
                        .starts_with(resource.starts_with("account/") ? "Bearer t" : "Client "))
            << step;
    }

    template <class Mediator, class... Token>
    void sendsPhoneCodes(const Mediator& mediator, Token... oauthToken)
    {
        sends(mediator->confirmPhone(oauthToken..., "p", "v"), "confirm-phone", value);
        sends(mediator->resendPhoneConfirmationCode(oauthToken..., "p"), "confirm-phone/resend");
    }

    template <class Mediator, class... Token>
    void sendsCodes(const Mediator& mediator, Token... oauthToken)
    {
        sendsPhoneCodes(mediator, oauthToken...);
        sends(mediator->confirmEmail(oauthToken..., "p", "v"), "confirm-email", value);
        sends(mediator->resendEmailConfirmationCode(oauthToken..., "p"), "confirm-email/resend");
    }

    std::string resource;
};

TEST_F(MediatorRequestsTest, OfTheClient)
{
    resource = "login";
    const auto login = makeLogin();
    sendsCodes(login);
    sends(login->submitIdentifier("p", "v"), "enter-identifier", value);
    sends(login->chooseAccount("p", "u"), "choose-account", uid);
    sends(login->submitPassword("p", "v"), "enter-password", value);
    sends(login->fetchAccessToken("p"), "acquire-authorization");
    sends(login->enterOauthCode("p", {EnterCodeData::Esia{"c", "s"}}), "enter-oauth-code",
          R"({"code":"c","oauthService":"Esia","state":"s"})");

    resource = "enrollment";
    const auto enrollment = makeEnrollment();
    sendsCodes(enrollment);
    sends(enrollment->setPhone("p", "7", "RU"), "set-phone", phone);
    sends(enrollment->setPassword("p", "v"), "set-password", value);
    sends(enrollment->setEmail("p", "v"), "set-email", value);
    sends(enrollment->skipSuggestAccount("p"), "suggest-account/continue");

    resource = "migration";
    for (const auto& migration : {makeMigration(), makeMigration("prefilled")}) {
        sendsCodes(migration);
        sends(migration->sendDrumveldToken("p", "v"), "set-drumveld-token", value);
        sends(migration->setPhone("p", {SetPhoneType::Raw{"7", "RU"}}), "set-phone",
              R"({"countryCode":"RU","phone":"7","type":"Raw"})");
        sends(migration->setEmail("p", {ChosenSuggestion{"i"}}), "set-email", R"({"id":"i","type":"Suggestion"})");
        sends(migration->setPassword("p", "v"), "set-password", value);
        sends(migration->fetchAccessToken("p"), "acquire-authorization");
    }

    resource = "password-recovery";
    const auto recovery = makeRecovery();
    sendsCodes(recovery);
    sends(recovery->enterPhone("p", "v"), "enter-phone", value);
    sends(recovery->chooseAccount("p", "u"), "choose-account", uid);
    sends(recovery->setPassword("p", "v"), "set-password", value);
}

TEST_F(MediatorRequestsTest, OfTheUser)
{
    resource = "account/email";
    const auto email = makeChangeEmail();
    sendsCodes(email, "t");
    sends(email->submitPassword("t", "p", "v"), "enter-password", value);
    sends(email->setEmail("t", "p", "v"), "set-email", value);
    sends(email->rejectConfirmPhoneAsUnable("t", "p"), "confirm-phone/forgot");
    sends(email->rejectConfirmEmailAsUnable("t", "p"), "confirm-email/forgot");

    resource = "account/password";
    const auto password = makeChangePassword();
    sendsCodes(password, "t");
    sends(password->submitPassword("t", "p", "v"), "enter-password", value);
    sends(password->setPassword("t", "p", "v"), "set-password", value);
    sends(password->rejectSubmitPasswordAsUnable("t", "p"), "enter-password/forgot");
    sends(password->rejectConfirmPhoneAsUnable("t", "p"), "confirm-phone/forgot");
    sends(password->rejectConfirmEmailAsUnable("t", "p"), "confirm-email/forgot");

    resource = "account/phone";
    const auto change = makeChangePhone();
    sendsPhoneCodes(change, "t");
    sends(change->setPhone("t", "p", "7", "RU"), "set-phone", phone);
    sends(change->rejectConfirmPhoneAsUnable("t", "p"), "confirm-phone/forgot");

    resource = "account/social-account";
    sends(makeSocial()->enterOauthCode("t", "p", {EnterCodeData::Vk{"c", "s", "r", "i"}}), "enter-oauth-code",
          R"({"code":"c","oauthService":"Vk","redirectUrl":"r","sessionId":"i","state":"s"})");
}

/// The pool tasks that a step costs, the fewest of three tries, since delayed work of other parts may run meanwhile.
template <class Step>
std::uint64_t poolTasksOf(const Step& step)
{
    std::uint64_t fewest = std::numeric_limits<std::uint64_t>::max();
    for (int attempt = 0; attempt < 3; ++attempt) {
        const std::uint64_t before = DispatchQueue::poolCounts().tasks;
        valueOf(step());
        fewest = std::min(fewest, DispatchQueue::poolCounts().tasks - before);
    }
    return fewest;
}

/// A client step's first links are continuations, and so run on the pool: one task signs its token and hands its
/// request to the network thread, and one reads its answer. A step in the user's name has its token already, sends its
/// request before the call returns, and leaves the pool only its answer to read.
TEST_F(MediatorRequestsTest, AClientStepLeavesFromThePoolAndAUserStepFromItsCaller)
{
    const auto login = makeLogin();
    EXPECT_EQ(poolTasksOf([&] { return login->submitIdentifier("p", "v"); }), 2U);
    const auto email = makeChangeEmail();
    EXPECT_EQ(poolTasksOf([&] { return email->setEmail("t", "p", "v"); }), 1U);
}

} // namespace
} // namespace quorvex::test
