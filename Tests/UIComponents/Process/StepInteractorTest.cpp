#include "UIComponents/Process/StepInteractor.h"

#include "Models/DefaultError.h"
#include "Services/ServicesFixture.h"

#include <set>

namespace quorvex::test {
namespace {

using enum ProcessType;

/// Where the service keeps the processes of each kind.
const std::map<ProcessType, std::string> resources{
    {login, "login"},
    {enrollment, "enrollment"},
    {migration, "migration"},
    {passwordRecovery, "password-recovery"},
    {changeEmail, "account/email"},
    {changePassword, "account/password"},
    {changePhone, "account/phone"},
    {connectSocialAccount, "account/social-account"},
};

const std::set<ProcessType> ofTheUser{changeEmail, changePassword, changePhone, connectSocialAccount};

/// A step that the screens send, the method that it reaches, and the kinds of process that have it.
struct StepOperation {
    const char* name;
    std::function<Promise<Process>(StepInteractor&)> send;
    const char* method;
    std::set<ProcessType> kinds;
};

const std::set<ProcessType> phoneCodes{login,       enrollment,     migration,  passwordRecovery,
                                       changeEmail, changePassword, changePhone};
const std::set<ProcessType> emailCodes{login, enrollment, migration, passwordRecovery, changeEmail, changePassword};

// clang-format off
const std::vector<StepOperation> operations{
    {"submitIdentifier", [](auto& i) { return i.submitIdentifier("v"); }, "enter-identifier", {login}},
    {"enterPhone", [](auto& i) { return i.enterPhone("v"); }, "enter-phone", {passwordRecovery}},
    {"chooseAccount", [](auto& i) { return i.chooseAccount("u"); }, "choose-account", {login, passwordRecovery}},
    {"skipSuggestAccount", [](auto& i) { return i.skipSuggestAccount(); }, "suggest-account/continue", {enrollment}},
    {"confirmPhone", [](auto& i) { return i.confirmPhone("v"); }, "confirm-phone", phoneCodes},
    {"resendPhoneConfirmationCode", [](auto& i) { return i.resendPhoneConfirmationCode(); }, "confirm-phone/resend",
     phoneCodes},
    {"rejectConfirmPhoneAsUnable", [](auto& i) { return i.rejectConfirmPhoneAsUnable(); }, "confirm-phone/forgot",
     {changeEmail, changePassword, changePhone}},
    {"confirmEmail", [](auto& i) { return i.confirmEmail("v"); }, "confirm-email", emailCodes},
    {"resendEmailConfirmationCode", [](auto& i) { return i.resendEmailConfirmationCode(); }, "confirm-email/resend",
     emailCodes},
    {"rejectConfirmEmailAsUnable", [](auto& i) { return i.rejectConfirmEmailAsUnable(); }, "confirm-email/forgot",
     {changeEmail, changePassword}},
    {"submitPassword", [](auto& i) { return i.submitPassword("v"); }, "enter-password",
     {login, changeEmail, changePassword}},
    {"rejectSubmitPasswordAsUnable", [](auto& i) { return i.rejectSubmitPasswordAsUnable(); }, "enter-password/forgot",
     {changePassword}},
    {"setPassword", [](auto& i) { return i.setPassword("v"); }, "set-password",
     {enrollment, migration, passwordRecovery, changePassword}},
    {"setPhone typed", [](auto& i) { return i.setPhone("7", "RU"); }, "set-phone", {enrollment, migration, changePhone}},
    {"setEmail typed", [](auto& i) { return i.setEmail("v"); }, "set-email", {enrollment, migration, changeEmail}},
    {"setPhone chosen", [](auto& i) { return i.setPhone(SetPhoneType{ChosenSuggestion{"i"}}); }, "set-phone",
     {migration}},
    {"setEmail chosen", [](auto& i) { return i.setEmail(SetEmailType{ChosenSuggestion{"i"}}); }, "set-email",
     {migration}},
    {"sendDrumveldToken", [](auto& i) { return i.sendDrumveldToken("v"); }, "set-drumveld-token", {migration}},
    {"enterOauthCode", [](auto& i) { return i.enterOauthCode({EnterCodeData::Esia{"c", "s"}}); }, "enter-oauth-code",
     {login, connectSocialAccount}},
    {"fetchAccessToken", [](auto& i) { return i.fetchAccessToken(); }, "acquire-authorization", {login, migration}},
};
// clang-format on

class StepInteractorTest : public ServicesFixture {
protected:
    StepInteractorTest() { answerNext("", 200, answerAt("Other"), 1000); }

    StepInteractor interactorOf(ProcessType kind, const std::optional<QString>& oauthToken)
    {
        const Dependencies dependencies{.config = config, .serverTimeProvider = time, .oauthToken = oauthToken};
        return StepInteractor({.dependencies = dependencies, .processId = {kind, "p"}});
    }
};

// Each operation reaches its method on the kinds that have it. On any other kind, and on a user's kind without the
// user's token, it fails with the generic error and sends nothing.
TEST_F(StepInteractorTest, SendsEachStepJustToTheKindsThatHaveIt)
{
    for (const std::optional<QString>& oauthToken : {std::optional<QString>("t"), std::optional<QString>()}) {
        for (const auto& [kind, resource] : resources) {
            for (const StepOperation& operation : operations) {
                SCOPED_TRACE(std::string(operation.name) + " on " + resource + (oauthToken ? "" : " with no token"));
                StepInteractor interactor = interactorOf(kind, oauthToken);
                const int requestsBefore = requestCount();
                const Result<Process> outcome = outcomeOf(operation.send(interactor));

                const Error* error = outcome.isLeft() ? &outcome.left() : nullptr;
                if (operation.kinds.contains(kind) && (oauthToken || !ofTheUser.contains(kind))) {
                    EXPECT_FALSE(error) << error->description().toStdString();
                    EXPECT_EQ(lastRequest().target, "/api/varur/v1/" + resource + "/p/" + operation.method);
                } else {
                    EXPECT_TRUE(error && error->as<DefaultError>());
                    EXPECT_EQ(requestCount(), requestsBefore);
                }
            }
        }
    }
}

} // namespace
} // namespace quorvex::test
