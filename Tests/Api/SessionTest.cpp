/*
 * Sends real requests through a session to the sandbox server and checks what arrives there: host,
 * path, headers and number of connections. Requests that cannot be written correctly must fail
 * with invalidRequest before anything is sent. Most calls use RawAnswer, so the content of the
 * answer plays no part. The tests change the fixture's config and then send, since a new session
 * is made from it for each sendRaw. Time-outs, log lines and the user agent text are covered as
 * well.
 */
#include "Api/ApiMethods/AccountMethods.h"
#include "Api/ApiMethods/AnonymousMethods.h"
#include "Api/ApiMethods/LoginMethods.h"
#include "Api/ApiMethods/SessionTicketMethods.h"
#include "Api/ApiMethods/SigninQrMethods.h"
#include "Api/RawAnswer.h"
#include "Support/SandboxTest.h"

#include <Quorvex/TransportError.h>

#include <QCoreApplication>

#include <mutex>

namespace quorvex::test {
namespace {

class ApiSession : public SandboxTest {
protected:
    // The count is compared with the one before the call, so this can be used repeatedly and after
    // requests that did go out.
    void expectNothingSent(const rest::ApiMethod& method)
    {
        const int before = requestCount();
        const Error error = errorOf(sendRaw(config, method));
        ASSERT_TRUE(error.as<TransportError>());
        EXPECT_EQ(error.as<TransportError>()->code, TransportError::Code::invalidRequest);
        EXPECT_EQ(requestCount(), before);
    }

    const rest::ApiMethod readTime = UnixTime::Method{}.apiMethod();
};

TEST_F(ApiSession, TheHostIsANameOrAnHttpsAddressAndNeverPlainHttp)
{
    const QString host = config.host;
    // The scheme may be in any case, and one closing slash is allowed.
    for (const QString pattern : {"%1", "https://%1", "HTTPS://%1/"}) {
        config.host = pattern.arg(host);
        EXPECT_EQ(valueOf(sendRaw(config, readTime)).status, 200) << pattern.toStdString();
    }
    // The patterns are copied because replace changes them in place. It also accepts the last two,
    // which have no placeholder.
    for (QString pattern : {"http://%1", "ftp://%1", "user@%1", "%1?a", "%1#a", "a %1", "https://", ""}) {
        SCOPED_TRACE(pattern.toStdString());
        config.host = pattern.replace("%1", host);
        expectNothingSent(readTime);
    }
    // The host is still empty from the last turn, yet the error is about the unknown key.
    EXPECT_EQ(errorOf(sendRaw(config, {.hostProviderKey = "other"})).as<rest::HostProviderError>()->unknownKey,
              "other");
}

TEST_F(ApiSession, AnIdStaysOneSegment)
{
    // Each id stands beside the segment expected on the wire. A percent sign is encoded too, so
    // %2e%2e arrives as %252e%252e and cannot turn into two dots when decoded.
    const std::pair<const char*, std::string> ids[] = {{"a-Z_0.~", "a-Z_0.~"},
                                                       {"", ""},
                                                       {"../../account", "..%2F..%2Faccount"},
                                                       {"a?b#c d\\", "a%3Fb%23c%20d%5C"},
                                                       {"%2e%2e", "%252e%252e"},
                                                       {"я\r\n", "%D1%8F%0D%0A"}};
    for (const auto& id : ids) {
        valueOf(sendRaw(config, SigninQrAccept::Method{"t", id.first}.apiMethod()));
        EXPECT_EQ(lastRequest().target, "/api/varur/v1/signin/qr/" + id.second + "/accept");
    }
    // Encoding cannot help here: a dot is an unreserved character, and URL parsers treat %2E as a
    // dot in such segments. So these two ids are refused.
    for (const char* id : {".", ".."}) {
        expectNothingSent(SigninQrAccept::Method{"t", id}.apiMethod());
        expectNothingSent(LoginConfirmPhoneResend::Method{"t", id}.apiMethod());
    }
}

TEST_F(ApiSession, AHeaderMayBeEmptyButHoldsNoLineBreakOrNul)
{
    config.applicationUserAgent = QString();
    valueOf(sendRaw(config, SessionTicket::Method{}.apiMethod()));
    EXPECT_EQ(lastRequest().header("Authorization"), "");
    EXPECT_EQ(lastRequest().header("X-Application-User-Agent"), "");
    valueOf(sendRaw(config, Account::Method{}.apiMethod()));
    EXPECT_EQ(lastRequest().header("Authorization"), "Bearer ");

    for (const char unsafe : {'\r', '\n', '\0'}) {
        // The character is appended by itself because a NUL inside a C string would end the text
        // there.
        const QString value = QString("a") + QLatin1Char(unsafe) + "X-Added: b";
        // A good user agent leaves the token as the only fault; after that the user agent is the
        // faulty one.
        config.applicationUserAgent = "safe";
        expectNothingSent(Account::Method{value}.apiMethod());
        config.applicationUserAgent = value;
        expectNothingSent(readTime);
    }
}

TEST_F(ApiSession, FiftyCallsFromCopiesOfOneConfigUseOneConnection)
{
    // Each call is awaited before the next starts, so one open connection can serve them in turn,
    // provided that it is shared between sessions.
    for (const Config& copy : std::vector(50, config))
        EXPECT_EQ(valueOf(sendRaw(copy, readTime)).status, 200);
    EXPECT_EQ(sandbox.connectionCount(), 1);
}

TEST_F(ApiSession, ItsConfigurationSetsTheTimeOut)
{
    EXPECT_EQ(rest::SessionConfiguration().requestTimeout, std::chrono::seconds(60));
    // The server never answers, so only the limit of 50 ms can end the call.
    sandbox.script({.delivery = sandbox::Delivery::Never});
    const auto session = ApiSessionFactory::makeSession(config, {.requestTimeout = std::chrono::milliseconds(50)});
    const Error error = errorOf(session->perform<RawAnswer>(readTime).responsePromise());
    EXPECT_EQ(error.as<TransportError>()->code, TransportError::Code::timedOut);
}

TEST_F(ApiSession, TheLogNamesTheCallAndHoldsNoSecret)
{
    // A Qt message handler is a plain function pointer, so the lambda cannot capture and its state
    // must be static. The lock is there because messages can come from several threads.
    static std::mutex mutex;
    static QStringList lines;
    lines.clear();
    const auto usualHandler = qInstallMessageHandler([](QtMsgType, const QMessageLogContext& in, const QString& line) {
        const std::lock_guard lock(mutex);
        lines << QString(in.category) + ": " + line;
    });
    // Three answers suffice for five calls: the credential with a line break is refused before
    // sending, once in each turn.
    answerNext("/enter-password", 200, R"({"accessToken":"secret"})", 3);
    for (const bool isEnabled : {false, true}) {
        config.loggingEnabled = isEnabled;
        for (const char* credential : {"secret", "secret\n"})
            outcomeOf(sendRaw(config, LoginEnterPassword::Method{credential, "p", {"secret"}}.apiMethod()));
    }
    // Logging is still on from the last turn of the loop. This call decodes the answer, which has
    // no process key.
    const auto session = ApiSessionFactory::makeSession(config);
    outcomeOf(session->perform(LoginEnterPassword::Method{"secret", "p", {"secret"}}).responsePromise());
    sandbox.script({.answer = sandbox::Answer{200, "secret"},
                    .flood = sandbox::Flood{sandbox::Flood::Kind::ChunkedBody, 2 * rest::defaultMaximumBodySize}});
    outcomeOf(sendRaw(config, readTime));
    // Refusals that name more than a line shows, each cut at another place of a name made of pairs of surrogates.
    std::string flags;
    for (int name = 0; name < 100'000; ++name)
        flags += R"(,"🇷🇺")";
    for (int first = 1; first <= 7; ++first) {
        answerNext("/unix-time", 400,
                   R"({"error":{"type":"IllegalParameters","parameterNames":[")" + std::string(first, 'p') + '"' + flags
                       + "]}}");
        outcomeOf(session->perform(UnixTime::Method{}).responsePromise());
    }
    // The usual handler comes back before the assertions, since a failed one would leave the test
    // with the old handler still replaced.
    qInstallMessageHandler(usualHandler);

    // Two lines come from the loop with logging on, one from the decoded login, one from the
    // oversized body and seven from the refusals.
    ASSERT_EQ(lines.size(), 11);
    const std::string call = "ru.zel.sdk.auth.API Session: (POST|GET) https://" + sandbox.host() + "/api/varur/v1/";
    EXPECT_THAT(lines[0].toStdString(), testing::MatchesRegex(call + R"(login/p/enter-password -> 200 \([0-9]+ ms\))"));
    // What the answer was read as, and where it broke.
    EXPECT_THAT(
        lines[2].toStdString(),
        testing::MatchesRegex(call + R"(login/p/enter-password -> 200: The answer is not what the method )"
                              + R"(expects \(Unreadable JSON at process: a required key is missing\) \([0-9]+ ms\))"));
    EXPECT_THAT(lines[3].toStdString(), testing::MatchesRegex(call + R"(unix-time -> .*too large \([0-9]+ ms\))"));
    EXPECT_FALSE(lines.join(' ').contains("secret"));
    for (const QString& refusal : lines.mid(4)) {
        EXPECT_THAT(refusal.toStdString(), testing::MatchesRegex(call + R"(unix-time -> 400: Bad request: .*"pp*",.*)"
                                                                 + R"(… \([0-9]+ characters in all\) \([0-9]+ ms\))"));
        EXPECT_LT(refusal.size(), 1200);
        // A cut between the two halves of a surrogate pair would leave invalid UTF-16.
        EXPECT_TRUE(refusal.isValidUtf16());
    }
}

TEST(UserAgent, NamesTheBundleTheSystemAndTheKindOfDevice)
{
    using namespace ApiSessionHeadersFactory;
    // The %2 in the name must stay as it is and not be filled in as a placeholder.
    EXPECT_EQ(makeUserAgent({"Shop %2", "2.4.1"}, {"Linux", "6.1"}), "Shop %2.Linux/2.4.1 Linux/6.1 Unspecified");
    EXPECT_EQ(makeUserAgent({}, {"Linux", "6.1", Device::Idiom::pad}), "Unknown.Linux/0.0.0 Linux/6.1 Tablet");
    EXPECT_TRUE(makeUserAgent({}, {.idiom = Device::Idiom{4}}).endsWith(" Unknown"));
    EXPECT_TRUE(makeHeaders({})["X-Application-User-Agent"].startsWith(QCoreApplication::applicationName() + '.'));
}

} // namespace
} // namespace quorvex::test
