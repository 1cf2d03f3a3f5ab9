/*
 * Turns fuzzer input into an HTTP response and has many answer types decode it. An error has to be
 * describable, and a value has to come from a 200 and survive being written and read. answers()
 * builds the response, decodeAsEach() passes it to one decoder after another, and decode() checks
 * what comes out.
 */
#include "Api/ApiMethods/AnonymousMethods.h"
#include "Api/ApiMethods/AuxAuthorizationMethods.h"
#include "Api/ApiMethods/CryptogramMethods.h"
#include "Api/ApiMethods/SessionTicketMethods.h"
#include "Api/ApiMethods/SigninQrMethods.h"
#include "Api/ApiMethods/WebAuthorizationMethods.h"
#include "Fuzz/Targets.h"

namespace quorvex::fuzz {
namespace {

// 200 is listed three times because no other status may give a value; with a single entry the
// checks on values would be reached less often.
constexpr std::array statuses{200, 200, 200, 202, 400, 401, 403, 500, 302};

// Qt's JSON parser gives a fuzzer no hints, so it could hardly spell these by itself.
constexpr std::array names{
    "EnterIdentifier",
    "ConfirmPhone",
    "ConfirmEmail",
    "ChooseAccount",
    "EnterPassword",
    "AcquireAuthorization",
    "EnterOauthCode",
    "LoginSuccess",
    "LoginFailure",
    "SetPhone",
    "SetPassword",
    "SuggestAccount",
    "SetEmail",
    "SetDrumveldToken",
    "EnterPhone",
    "Success",
    "Failure",
    "TooFrequentlyResend",
    "InvalidCode",
    "TemporaryBanned",
    "TooManyAccounts",
    "PasswordRequirementsViolated",
    "IllegalParameters",
    "RuleViolation",
    "InvalidToken",
    "EnrollmentSuccess",
    "EnrollmentFailure",
    "MigrationSuccess",
    "MigrationFailure",
    "AccountNotFound",
    "CodeExpired",
    "InvalidPassword",
    "InvalidPasswordOrAccount",
    "EmailAlreadyTaken",
    "EmailQuarantined",
    "SyntaxError",
};

// The left side of the result is an error and the right side a value. Getting an error is fine for
// any status, and the value's checks are then skipped.
template <class Answer>
void decode(const rest::HttpResponse& response)
{
    const Result<Answer> result = Answer::processResponse(response);
    if (result.isLeft()) {
        require(!result.left().description().isEmpty(), "an error can be logged");
        const auto notification = result.left().presentable();
        require(!notification || !notification->message.isEmpty(), "an error that is shown has a text");
        return;
    }
    require(response.status == 200, "only a 200 gives a value");
    const QJsonValue written = writeJson(result.right());
    // Compares two written forms and not the body with a written one, so the body may differ from
    // what the library itself would write.
    require(writeJson(tryReadJson<Answer>(written)) == written, "a value survives being written and read");
    // For answers that carry a process, the conversion and the search for its failure are run just
    // to see that they cope; the outcome does not matter.
    if constexpr (requires { result.right().process; })
        std::ignore = Process(result.right().process).failureError();
}

// Runs the decoders from left to right on the same response, so a single input tries them all.
template <class... Answers>
void decodeAsEach(const rest::HttpResponse& response)
{
    (decode<Answers>(response), ...);
}

} // namespace

/// A byte for the status, a byte for the name that replaces each "$NAME", and the body.
void answers(const QByteArray& input)
{
    // Two bytes are needed for the status and the name. Exactly two are enough and give an empty
    // body.
    if (input.size() < 2)
        return;
    // If the second byte picks "SetPhone", the body {"step":"$NAME"} becomes {"step":"SetPhone"}.
    // All places in a body get the same name.
    const rest::HttpResponse response{.status = pick(statuses, input[0]),
                                      .body = input.mid(2).replace("$NAME", pick(names, input[1]))};
    decodeAsEach<StartAnswer<LoginProcess>, StepAnswer<EnrollmentProcess>, StepAnswer<MigrationProcess>,
                 StepAnswer<PasswordRecoveryProcess>, StepAnswer<ChangeEmailProcess>, StepAnswer<ChangePasswordProcess>,
                 StepAnswer<ChangePhoneProcess>, StepAnswer<ConnectSocialAccountProcess>, AccountAnswer, EmptyAnswer,
                 InstallationIdentifier, UnixTime, AuxAuthorization, AuxAuthorizationIssueInfo, Cryptogram,
                 CryptogramValidate, SessionTicket, SessionTicketVerify, SigninQrCheckProcess, WebAuthorization>(
        response);
}

} // namespace quorvex::fuzz
