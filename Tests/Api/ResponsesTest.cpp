/*
 * Checks how answers are read, without any network: a hand-made status and body go straight into a
 * method's processResponse, and the tests look at the value or error that comes back. The status
 * decides whether the body may hold a value or must hold an error object. A failed read ends in a
 * DecodingError, whose optional cause gives the path of keys to the fault. Bodies are written with
 * single quotes and go through jsonBytes first.
 */
#include "Api/ApiMethods/AccountMethods.h"
#include "Api/ApiMethods/AnonymousMethods.h"
#include "Api/ApiMethods/AuxAuthorizationMethods.h"
#include "Api/ApiMethods/CryptogramMethods.h"
#include "Api/ApiMethods/LoginMethods.h"
#include "Api/ApiMethods/SessionTicketMethods.h"
#include "Api/ApiMethods/SigninQrMethods.h"
#include "Api/ApiMethods/WebAuthorizationMethods.h"
#include "Api/Errors/ProcessError.h"
#include "Api/Errors/StatusErrors.h"
#include "Models/Decoding.h"

namespace quorvex::test {
namespace {

// Method supplies only its Response type, so no request is built. UnixTime is the default because
// its single numeric key makes the shortest bodies.
template <class Method = UnixTime::Method>
auto answered(int status, const QString& body)
{
    return Method::Response::processResponse(rest::HttpResponse{.status = status, .body = jsonBytes(body)});
}

/// The error of the answer, if it is one, for a table of several methods.
template <class Method>
Result<int> failureOfAnswer(int status, const QString& body)
{
    // Turning a success of whatever type into 0 gives every instance the same signature, so a
    // table can hold plain function pointers to different methods.
    const auto answer = answered<Method>(status, body);
    return answer.isLeft() ? Result<int>(answer.left()) : Result<int>(0);
}

TEST(Responses, EachAnswerAndErrorReadsExactlyItsKeys)
{
    // This is a list of keys without the outer braces, so that both login answers below can share
    // it.
    const QString process =
        "'process':{'id':'p','expireAt':" + dateAt(1) + ",'addToBackStack':false,'step':'EnterIdentifier'}";
    expectStrictKeys(reread<Login::Answer>, process, "'tmxSessionId':'s'");
    expectStrictKeys(reread<LoginEnterPassword::Answer>, process);
    expectStrictKeys(reread<Account::Answer>, userAccountKeys);
    expectStrictKeys(reread<AuxAuthorization>, "'accessToken':'t','expireAt':" + dateAt(1));
    expectStrictKeys(reread<AuxAuthorizationIssueInfo>, "'title':'t','scopes':[]");
    expectStrictKeys(reread<Cryptogram>, "'authCryptogram':'c'");
    expectStrictKeys(reread<CryptogramValidate>, "'accessToken':'t'");
    expectStrictKeys(reread<SessionTicket>, "'sessionTicket':'t'");
    expectStrictKeys(reread<SessionTicketVerify>, "'secret':'s'");
    expectStrictKeys(reread<InstallationIdentifier>, "'value':''");
    expectStrictKeys(reread<UnixTime>, "'value':1715943789");
    // The %2F must survive the round trip: decoded to a slash, it would change the address.
    expectStrictKeys(reread<WebAuthorization>, "'landingUrl':'https://a.example/?t=a%2Fb'");
    expectStrictKeys(reread<SigninQrCheckProcess>, "'ipAddress':'i'", "'geolocation':'g','application':'a'");
    // A scope without titles is dropped and does not fail the whole answer: of a and b only b is
    // left, since an empty list of titles is still a list.
    EXPECT_EQ(
        reread<AuxAuthorizationIssueInfo>(jsonObject("{'title':'t','scopes':[{'id':'a'},{'id':'b','titles':[]}]}")),
        "{'scopes':[{'id':'b','titles':[]}],'title':'t'}");

    // A negative count is accepted, so the decoder sets no lower limit for attemptsLeft.
    expectStrictKeys(reread<ProcessError>, "'type':'InvalidCode','attemptsLeft':-1");
    expectStrictKeys(reread<ProcessError>, "'type':'TooManyAccounts','count':5");
    expectStrictKeys(reread<ProcessError>, "'type':'PasswordRequirementsViolated','title':''");
    expectStrictKeys(reread<ProcessError>, "'type':'TooFrequentlyResend','nextResendFrom':" + dateAt(1));
    expectStrictKeys(reread<ProcessError>, "'type':'TemporaryBanned','bannedUntil':" + dateAt(1));
    // This is the largest signed 64-bit number. A detour through double would round it up to
    // 9223372036854775808, which the next test expects to be refused.
    expectStrictKeys(reread<AcceptedError>, "'type':'ProcessingRequest','retryAfter':9223372036854775807");
    expectStrictKeys(reread<BadRequestError>, "'type':'IllegalParameters','parameterNames':['a']");
    expectStrictKeys(reread<BadRequestError>, "'type':'IllegalHeaders','headerNames':[]");
    expectStrictKeys(reread<BadRequestError>, "'type':'RuleViolation','rule':'InvalidStep'");
    // The last two keys are passed apart from the type because an InternalServerError can be read
    // without them, as the ServiceUnavailable row of the next test shows.
    expectStrictKeys(reread<InternalServerError>, "'type':'TechnicalError'", "'retryAfter':0,'description':'d'");
}

TEST(Responses, TheStatusChoosesHowTheErrorIsRead)
{
    using Rule = BadRequestError::Rule;
    const auto violated = [](Rule rule) { return BadRequestError{BadRequestError::RuleViolation{rule}}; };
    const Error unreadable = DecodingError::invalidErrorFormat;
    // Type names are matched by case and belong to a status: InvalidToken is unreadable with 200
    // but known with 401, and InvalidScope is unreadable with 401 but known with 403. Keys that
    // the type does not use are ignored, even with a wrong type of value. Some refusals become a
    // QuorvexError instead of the error class of their status. An error that is a string counts as
    // a missing value with 200, hence invalidResponse, but as a bad error with 403.
    const struct {
        int status;
        const char* error;
        Error expected;
    } rows[] = {
        {200, "{'type':'AccountNotFound','attemptsLeft':'unread'}", ProcessError{ProcessError::AccountNotFound{}}},
        {200, "{'type':'invalidCode','attemptsLeft':1}", unreadable},
        {200, "{'type':'InvalidToken'}", unreadable},
        {200, "{'type':'TemporaryBanned','bannedUntil':'2024-05-17'}", unreadable},
        {200, "'AccountNotFound'", DecodingError::invalidResponse},
        {202, "{'type':'ProcessingRequest','retryAfter':1500}", AcceptedError{}},
        {202, "{'type':'ProcessingRequest','retryAfter':1.5}", unreadable},
        {202, "{'type':'ProcessingRequest','retryAfter':9223372036854775808}", unreadable},
        {400, "{'type':'SyntaxError','rule':7}", BadRequestError{}},
        {400, "{'type':'IllegalParameters','parameterNames':[7]}", unreadable},
        {400, "{'type':'RuleViolation','rule':'InvalidStep'}", violated(Rule::invalidStep)},
        {400, "{'type':'RuleViolation','rule':'ProcessExpired'}", violated(Rule::processExpired)},
        {400, "{'type':'RuleViolation','rule':'AuthorizationRevoked'}", QuorvexError::authorizationRevoked},
        {400, "{'type':'RuleViolation','rule':'InvalidAccessCode'}", QuorvexError::invalidAccessCode},
        {400, "{'type':'RuleViolation','rule':'Other'}", unreadable},
        {401, "{'type':'InvalidCredentials'}", UnauthorizedError::invalidCredentials},
        {401, "{'type':'InvalidSignature'}", UnauthorizedError::invalidSignature},
        {401, "{'type':'InvalidToken'}", QuorvexError::invalidToken},
        {401, "{'type':'InvalidScope'}", unreadable},
        {403, "{'type':'InvalidScope'}", ForbiddenError::invalidScope},
        {403, "'InvalidScope'", unreadable},
        {500, "{'type':'ServiceUnavailable'}", InternalServerError{InternalServerError::ErrorType::serviceUnavailable}},
        {500, "{'type':'Other'}", unreadable},
    };
    // Which key broke an error body is another test's business.
    const auto withoutCause = [](const Error& error) {
        const auto* decoding = error.as<DecodingError>();
        // Rebuilding the error from its code alone drops the cause, so the text can equal that of
        // the bare code in the table. Other errors keep their full text.
        return decoding ? Error(DecodingError{decoding->code}).description() : error.description();
    };
    for (const auto& row : rows) {
        // The body has no value key, so even a 200 must end in an error and left() can be called
        // without a check.
        const Error error = answered(row.status, QString("{'error':%1}").arg(row.error)).left();
        // Errors are compared by their text. The row with retryAfter 1500 matches a default
        // AcceptedError, so the interval itself is not checked here.
        EXPECT_EQ(withoutCause(error), row.expected.description()) << row.error;
    }
    // The body holds both a good value and a known error, which shows that neither is used when
    // the status is not a supported one.
    for (const int status : {201, 204, 302, 404, 429, 502, 503}) {
        const auto answer = answered(status, "{'value':1,'error':{'type':'TechnicalError'}}");
        EXPECT_TRUE(answer.left().is(DecodingError::unsupportedStatusCode)) << status;
    }
}

TEST(Responses, BadInputEndsInOneErrorAndNeverInADefault)
{
    // The brackets balance and value is good, so only the depth of 100,000 arrays can cause the
    // refusal. A reader that recursed without a limit could exhaust the stack here.
    const QString deep = "{'value':1,'a':" + QString(100'000, '[') + QString(100'000, ']') + '}';
    // The list goes from no JSON at all, through a wrong top level, a missing key, a cut end and
    // trailing text, to numbers that do not fit: 18446744073709551616 is 2^64, one more than an
    // unsigned 64-bit integer holds, and 1e999 is beyond a double.
    const QString bodies[] = {"",
                              "<html>",
                              "[]",
                              "null",
                              "{}",
                              "{'value':1",
                              "{'value':1}x",
                              "{'value':-1}",
                              "{'value':1.5}",
                              "{'value':18446744073709551616}",
                              "{'value':1e999}",
                              deep};
    for (const QString& body : bodies) {
        // The cut keeps the 200,000 brackets of the deep body out of a failure message.
        SCOPED_TRACE(body.left(40).toStdString());
        EXPECT_TRUE(answered(200, body).left().is(DecodingError::invalidResponse));
        // None of these bodies has an error object, so with an error status the same input is
        // reported as a bad error, not as a bad value.
        for (const int status : {202, 400, 401, 403, 500})
            EXPECT_TRUE(answered(status, body).left().is(DecodingError::invalidErrorFormat));
    }
    // An exchange that already failed has no body to decode, and its error comes through
    // unchanged.
    EXPECT_TRUE(UnixTime::processResponse(Error(PromiseError::cancel)).left().is(PromiseError::cancel));
}

TEST(Responses, AFailedDecodeNamesTheKeysOnTheWayAndNoValue)
{
    using Code = DecodingError::Code;
    // The two placeholders take raw JSON, quotes included, so a row can break either the date or
    // the step and leave the rest readable.
    const QString process = "'process':{'id':'p','expireAt':%1,'addToBackStack':false,'step':%2}";
    // The text ends with the services list, so chopping its last two characters, the closing ] and
    // }, lets a row append a second, broken service. That one has index 1, hence services[1].
    const QString account = "{" + userAccountKeys + "}";
    const struct {
        // Each row brings its own method, since the path in the message depends on which answer
        // type is read.
        Result<int> (*answer)(int, const QString&);
        int status;
        QString body;
        Code code;
        const char* where; ///< Empty where no key tells.
    } rows[] = {
        {&failureOfAnswer<UnixTime::Method>, 200, "{'value':'secret'}", Code::invalidResponse,
         "JSON at value: a value has the wrong type"},
        {&failureOfAnswer<UnixTime::Method>, 200, "{}", Code::invalidResponse,
         "JSON at value: a required key is missing"},
        {&failureOfAnswer<UnixTime::Method>, 200, "'secret'", Code::invalidResponse, ""},
        {&failureOfAnswer<Login::Method>, 200,
         '{' + process.arg("'secret'", "'EnterIdentifier'") + ",'tmxSessionId':'s'}", Code::invalidResponse,
         "date at process.expireAt is"},
        {&failureOfAnswer<Login::Method>, 200, '{' + process.arg(dateAt(1), "['secret']") + ",'tmxSessionId':'s'}",
         Code::invalidResponse, "JSON at process.step: a value has the wrong type"},
        {&failureOfAnswer<Account::Method>, 200, account.chopped(2) + ",{'type':'Checkout','title':['secret']}]}",
         Code::invalidResponse, "JSON at services[1].title: a value has the wrong type"},
        {&failureOfAnswer<UnixTime::Method>, 200, "{'error':{'type':'TemporaryBanned','bannedUntil':'secret'}}",
         Code::invalidErrorFormat, "date at error.bannedUntil is"},
        {&failureOfAnswer<UnixTime::Method>, 400,
         "{'error':{'type':'IllegalParameters','parameterNames':['a',{'secret':1}]}}", Code::invalidErrorFormat,
         "JSON at error.parameterNames[1]: a value has the wrong type"},
        {&failureOfAnswer<UnixTime::Method>, 401, "{'error':{'type':'secret'}}", Code::invalidErrorFormat,
         "JSON at error.type: a value is not valid"},
        {&failureOfAnswer<UnixTime::Method>, 500, "{'error':'secret'}", Code::invalidErrorFormat,
         "JSON at error: a value has the wrong type"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.body.toStdString());
        const Result<int> failure = row.answer(row.status, row.body);
        // The two assertions end the test at a bad row, because the lines after them read left()
        // and follow the pointer from as().
        ASSERT_TRUE(failure.isLeft());
        const Error& error = failure.left();
        ASSERT_TRUE(error.as<DecodingError>());
        EXPECT_EQ(error.as<DecodingError>()->code, row.code);
        // A cause is expected exactly when the row names a place. In the row whose whole body is a
        // string there is no key to name, and the empty text then matches any description.
        EXPECT_EQ(error.as<DecodingError>()->cause.has_value(), *row.where != '\0');
        EXPECT_THAT(error.description().toStdString(), testing::HasSubstr(row.where));
        // The word stands in the bodies as a value, as a list item and as an unexpected key, so a
        // message that quoted any of the input would show it.
        EXPECT_FALSE(error.description().contains("secret"));
    }
}

// For methods whose answer carries no value: success is the absence of an error object, and other
// keys do not matter.
template <class Method>
void expectAnErrorObjectToFail()
{
    // A null error counts as no error.
    EXPECT_TRUE(answered<Method>(200, "{'error':null,'other':1}").isRight());
    // The template keyword is needed because the type of the answer depends on Method.
    EXPECT_TRUE(answered<Method>(200, "{'error':{'type':'CodeExpired'}}").left().template as<ProcessError>());
    // An empty object is still an error object, so it fails, but without a type it cannot be read
    // as a ProcessError.
    EXPECT_TRUE(answered<Method>(200, "{'error':{}}").left().is(DecodingError::invalidErrorFormat));
}

TEST(Responses, AValueWinsOverAnErrorUnlessTheMethodHasNoValue)
{
    // The number is 2^53 + 1, which a double cannot hold: read through one it would come out as
    // 9007199254740992. The error beside it is ignored because the value can be read.
    EXPECT_EQ(answered(200, "{'value':9007199254740993,'error':{'type':'CodeExpired'}}").right().value,
              9007199254740993U);
    expectAnErrorObjectToFail<AccountRevoke::Method>();
    expectAnErrorObjectToFail<AccountRevokeAll::Method>();
    expectAnErrorObjectToFail<SigninQrAccept::Method>();
    expectAnErrorObjectToFail<SigninQrDecline::Method>();
}

TEST(Responses, ReadStringsKeysAndNestingAsQtsParserDoes)
{
    // The word refused stands for any error, which lets one table hold both outcomes.
    const auto valueOf = [](const QString& body) {
        const auto answer = InstallationIdentifier::processResponse(rest::HttpResponse{200, {}, jsonBytes(body)});
        return answer.isRight() ? answer.right().value : "refused";
    };
    // With the top object, the deepest nesting that Qt's parser takes, and one level more.
    const QString deepest = QString(1023, '[') + QString(1023, ']');
    // With the top object, 1023 arrays make 1024 levels and 1024 arrays make 1025. Both bodies
    // hold a good value, so depth alone decides.
    const QString tooDeep = QString(1024, '[') + QString(1024, ']');
    const struct {
        QString body;
        QString value;
    } rows[] = {
        // A byte-order mark in a string is a character of it after an escape, as it is after any other character.
        {QStringLiteral("{'value':'\\n\uFEFFx'}"), QStringLiteral("\n\uFEFFx")},
        {QStringLiteral("{'value':'\\u0078\uFEFF'}"), QStringLiteral("x\uFEFF")},
        // So a key that has one more is another key, whether it comes before the one that is read or after it.
        {QStringLiteral("{'value':'kept','valu\\u0065\uFEFF':'other'}"), "kept"},
        {QStringLiteral("{'valu\\u0065\uFEFF':'other','value':'kept'}"), "kept"},
        {"{'value':'kept','deep':" + deepest + '}', "kept"},
        {"{'value':'kept','deep':" + tooDeep + '}', "refused"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(valueOf(row.body), row.value) << row.body.left(60).toStdString();
}

} // namespace
} // namespace quorvex::test
