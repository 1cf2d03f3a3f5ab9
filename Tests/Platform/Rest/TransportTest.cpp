#include "Platform/Rest/Transport.h"

#include "Support/Packed.h"
#include "Support/SandboxTest.h"

#include <Quorvex/TransportError.h>

#include <QCoreApplication>
#include <QSslConfiguration>

#include <mutex>
#include <set>
#include <sstream>

namespace quorvex::test {
namespace {

using namespace std::chrono_literals;
using Code = TransportError::Code;
using Disposition = AuthChallengeDisposition;
using Exchange = Promise<rest::HttpResponse>;
using rest::HttpMethod;
using sandbox::Delivery;

constexpr auto accept = Disposition::useCredential;
constexpr auto refuse = Disposition::cancelAuthenticationChallenge;
constexpr auto askSystem = Disposition::performDefaultHandling;

std::optional<Code> failureOf(const Exchange& exchange)
{
    const auto outcome = outcomeOf(exchange);
    return outcome.isLeft() ? std::optional(outcome.left().as<TransportError>()->code) : std::nullopt;
}

/// What an exchange came to, as a failure shows it: the status and the size of the body, or the error.
std::string summary(const Result<rest::HttpResponse>& outcome)
{
    if (outcome.isLeft())
        return outcome.left().description().toStdString();
    return std::to_string(outcome.right().status) + " of " + std::to_string(outcome.right().body.size()) + " bytes";
}

/// A challenge handler that keeps its questions. It gives its answers in turn and repeats the last; with none, it
/// leaves the answering to the test.
class Judge {
public:
    struct Question {
        AuthenticationChallenge challenge;
        AuthenticationChallengeHandler::Completion answer;
    };

    explicit Judge(const std::vector<Disposition>& answers = {})
        : handler([record = m_record, answers](const AuthenticationChallenge& challenge, const auto& answer) {
            const std::lock_guard lock(record->mutex);
            record->questions.push_back({challenge, answer});
            if (!answers.empty())
                answer(answers[std::min(record->questions.size(), answers.size()) - 1]);
        })
    {
    }

    [[nodiscard]] std::vector<Question> questions() const
    {
        const std::lock_guard lock(m_record->mutex);
        return m_record->questions;
    }

    [[nodiscard]] Question firstQuestion() const
    {
        EXPECT_TRUE(waitUntil([&] { return !questions().empty(); }));
        return questions().at(0);
    }

private:
    struct Record {
        std::mutex mutex;
        std::vector<Question> questions;
    };
    std::shared_ptr<Record> m_record = std::make_shared<Record>();

public:
    const AuthenticationChallengeHandler handler;
};

class Transport : public SandboxTest {
protected:
    ~Transport() override { QSslConfiguration::setDefaultConfiguration(m_systemTrust); }

    /// A GET by default: the server records one as soon as its head has arrived.
    Exchange send(const AuthenticationChallengeHandler& handler, HttpMethod method = HttpMethod::get,
                  std::chrono::milliseconds timeout = 60s)
    {
        return rest::send({.method = method,
                           .url = "https://" + config.host + "/api/varur/v1/unix-time",
                           .headers = {{"Content-Type", "application/json"}},
                           .body = "[]",
                           .timeout = timeout,
                           .challengeHandler = handler});
    }

    Exchange send(HttpMethod method = HttpMethod::get) { return send(config.authenticationChallengeHandler, method); }

    [[nodiscard]] QSslCertificate certificate() const { return QSslCertificate(q(sandbox.certificatePem()).toUtf8()); }

    void letSystemTrustServer()
    {
        QSslConfiguration trust = m_systemTrust;
        trust.addCaCertificate(certificate());
        QSslConfiguration::setDefaultConfiguration(trust);
    }

    /// The requests that have arrived, after a whole exchange has given stray ones the time to.
    int settledRequestCount()
    {
        valueOf(send());
        return requestCount() - 1;
    }

    /// The outcome of a POST that `script` answers, for a body of at most `maximumBodySize`.
    Result<rest::HttpResponse> exchange(const sandbox::Script& script,
                                        qint64 maximumBodySize = rest::defaultMaximumBodySize,
                                        std::chrono::milliseconds timeout = 60s)
    {
        sandbox.script(script);
        return outcomeOf(rest::send({.method = HttpMethod::post,
                                     .url = "https://" + config.host + "/api/varur/v1/unix-time",
                                     .timeout = timeout,
                                     .challengeHandler = config.authenticationChallengeHandler,
                                     .maximumBodySize = maximumBodySize}));
    }

    /// Returns once the network thread is free again, and so has given up waiting for a handler that it has asked.
    void outlastPatience() { EXPECT_EQ(failureOf(send(Judge({refuse}).handler)), Code::untrustedServer); }

    /// A picture of a name of its own, which `holdPictures` may hold.
    Exchange download(const AuthenticationChallengeHandler& handler)
    {
        return rest::send({.url = "https://" + config.host + "/images/" + QString::number(m_pictures++) + "-slow.png",
                           .challengeHandler = handler,
                           .isDownload = true});
    }
    Exchange download() { return download(config.authenticationChallengeHandler); }

    /// Holds the next `times` pictures that `download` asks for.
    sandbox::ScriptId holdPictures(int times)
    {
        return sandbox.script({.pathSuffix = "-slow.png",
                               .times = times,
                               .answer = sandbox::Answer{200, "picture", {{"Content-Type", "image/png"}}},
                               .hold = true});
    }

    static void expectAllFine(const std::vector<Exchange>& exchanges)
    {
        for (const Exchange& exchange : exchanges)
            EXPECT_EQ(valueOf(exchange).status, 200);
    }

    /// The connections that carried the requests whose path ends in `suffix`.
    [[nodiscard]] std::set<int> carriersOf(std::string_view suffix) const
    {
        std::set<int> carriers;
        for (const sandbox::Request& request : sandbox.requests()) {
            if (request.target.ends_with(suffix))
                carriers.insert(request.connection);
        }
        return carriers;
    }

private:
    QSslConfiguration m_systemTrust = QSslConfiguration::defaultConfiguration();
    int m_pictures = 0;
};

TEST_F(Transport, TheHandlerHasTheLastWordAndTheSystemDecidesWithoutOne)
{
    const struct {
        bool systemTrusts;
        std::optional<Disposition> answer;
        bool isSent;
    } rows[] = {{false, {}, false}, {false, askSystem, false}, {false, refuse, false}, {false, accept, true},
                {true, {}, true},   {true, askSystem, true},   {true, refuse, false},  {true, accept, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(&row - rows);
        if (row.systemTrusts)
            letSystemTrustServer();
        sandbox.clearRequests();
        const Judge judge({row.answer.value_or(refuse)});

        const auto failure = failureOf(send(row.answer ? judge.handler : AuthenticationChallengeHandler()));

        EXPECT_EQ(failure, row.isSent ? std::nullopt : std::optional(Code::untrustedServer));
        EXPECT_EQ(settledRequestCount(), row.isSent ? 1 : 0);
        if (!row.answer)
            continue;
        ASSERT_EQ(judge.questions().size(), 1U);
        const AuthenticationChallenge challenge = judge.firstQuestion().challenge;
        EXPECT_EQ(challenge.host + ':' + QString::number(challenge.port), config.host);
        EXPECT_TRUE(challenge.certificateChain == QList{certificate()});
        EXPECT_EQ(challenge.errors.isEmpty(), row.systemTrusts);
    }
}

TEST_F(Transport, TheFirstAnswerCountsFromAnyThreadAndHoweverLate)
{
    for (const bool isLate : {false, true}) {
        for (const Disposition answer : {accept, refuse, askSystem}) {
            SCOPED_TRACE(testing::Message() << "late " << isLate << ", answer " << int(answer));
            sandbox.clearRequests();
            const Judge judge;
            const Exchange exchange = send(judge.handler);
            const auto question = judge.firstQuestion();
            if (isLate)
                outlastPatience();
            EXPECT_EQ(requestCount(), 0);

            question.answer(answer);
            question.answer(answer == accept ? refuse : accept);

            EXPECT_EQ(failureOf(exchange), answer == accept ? std::nullopt : std::optional(Code::untrustedServer));
            EXPECT_EQ(settledRequestCount(), answer == accept ? 1 : 0);
            EXPECT_EQ(judge.questions().size(), 1U);
        }
    }
}

TEST_F(Transport, AHandlerThatNeverAnswersTimesTheCallOutAndMayAnswerAfterwards)
{
    const Judge judge;
    for (auto timeout = 50ms; judge.questions().empty(); timeout *= 2)
        ASSERT_EQ(failureOf(send(judge.handler, HttpMethod::get, timeout)), Code::timedOut);

    judge.firstQuestion().answer(accept);
    EXPECT_EQ(settledRequestCount(), 0);
}

TEST_F(Transport, NoRequestOfACrowdReachesARefusedServerWhereverItsTimeRunsOut)
{
    letSystemTrustServer(); // Nothing but the handler stands in the way.
    const Judge judge({refuse});
    std::vector<Exchange> crowd;
    crowd.reserve(60);
    for (int i = 0; i < 60; ++i)
        crowd.push_back(send(judge.handler, i % 4 == 0 ? HttpMethod::post : HttpMethod::get));
    for (const Exchange& exchange : crowd)
        EXPECT_EQ(failureOf(exchange), Code::untrustedServer);

    for (auto timeout = 0ms; timeout < 60ms; ++timeout)
        EXPECT_THAT(failureOf(send(judge.handler, HttpMethod::get, timeout / 3)),
                    testing::AnyOf(Code::timedOut, Code::untrustedServer));
    EXPECT_EQ(settledRequestCount(), 0);
}

TEST_F(Transport, EveryReconnectionIsJudgedAfresh)
{
    QSslConfiguration resumable = QSslConfiguration::defaultConfiguration();
    resumable.setProtocol(QSsl::TlsV1_2); // The version whose sessions Qt would resume.
    QSslConfiguration::setDefaultConfiguration(resumable);
    const sandbox::Script farewell{.answer = sandbox::Answer{200, "{}", {{"Connection", "close"}}}};
    const sandbox::Script drop{.skip = 1, .delivery = Delivery::Drop};
    for (const sandbox::Script& ending : {farewell, drop}) {
        for (const Disposition second : {refuse, askSystem}) {
            SCOPED_TRACE(testing::Message() << "dropped " << ending.skip << ", answer " << int(second));
            sandbox.clearRequests();
            sandbox.script(ending);
            const Judge judge({accept, second});

            valueOf(send(judge.handler));

            EXPECT_EQ(failureOf(send(judge.handler)), Code::untrustedServer);
            EXPECT_EQ(judge.questions().size(), 2U);
            EXPECT_EQ(settledRequestCount(), 1 + ending.skip);
        }
    }
}

TEST_F(Transport, AConnectionServesOnlyTheHandlerThatTrustedIt)
{
    valueOf(send());
    EXPECT_EQ(failureOf(send(Judge({refuse}).handler)), Code::untrustedServer);
    EXPECT_EQ(failureOf(send(AuthenticationChallengeHandler())), Code::untrustedServer);
    valueOf(send());
    EXPECT_EQ(sandbox.connectionCount(), 3);
    EXPECT_EQ(requestCount(), 2);
}

TEST_F(Transport, AConnectionWhoseHandlerIsGoneClosesOnceAnotherRequestComes)
{
    {
        const Judge judge({accept});
        valueOf(send(judge.handler));
    }
    valueOf(send());
    EXPECT_TRUE(waitUntil([&] { return sandbox.endedConnectionCount() == 1; }));
    EXPECT_EQ(sandbox.connectionCount(), 2);
}

TEST_F(Transport, ACrowdSharesAFewConnectionsEachOfThemJudged)
{
    const Judge judge({accept});
    const auto held = sandbox.script({.times = 40, .hold = true});
    std::vector<Exchange> crowd(40);
    std::generate(crowd.begin(), crowd.end(), [&] { return send(judge.handler); });
    ASSERT_TRUE(waitUntil([&] { return requestCount() == 6; }));
    sandbox.release(held);

    for (const Exchange& exchange : crowd)
        EXPECT_EQ(valueOf(exchange).status, 200);
    EXPECT_EQ(sandbox.connectionCount(), 6);
    EXPECT_EQ(judge.questions().size(), 6U);
}

TEST_F(Transport, ACallNeverWaitsBehindADownload)
{
    // Downloads leave the last of a server's connections to calls.
    const auto six = holdPictures(6);
    std::vector<Exchange> downloads;
    for (int number = 0; number < 6; ++number)
        downloads.push_back(download());
    ASSERT_TRUE(waitUntil([&] { return requestCount("-slow.png") == 5; }));
    const Exchange call = send();
    ASSERT_TRUE(waitUntil([&] { return requestCount("/unix-time") == 1; }));
    EXPECT_EQ(requestCount("-slow.png"), 5);
    sandbox.release(six);
    expectAllFine(downloads);
    expectAllFine({call});
    EXPECT_EQ(sandbox.connectionCount(), 6);

    // They are a server's and a handler's: those of another handler have connections of their own to open.
    const Judge judge({accept});
    const auto five = holdPictures(5);
    downloads.clear();
    for (int number = 0; number < 5; ++number)
        downloads.push_back(download());
    ASSERT_TRUE(waitUntil([&] { return requestCount("-slow.png") == 11; }));
    const auto another = holdPictures(1);
    const Exchange picture = download(judge.handler);
    ASSERT_TRUE(waitUntil([&] { return sandbox.wasReached(another); }));
    valueOf(send(judge.handler));
    sandbox.release(five);
    sandbox.release(another);
    expectAllFine(downloads);
    expectAllFine({picture});

    // Nor does a call wait for a download that is about to end: it opens a connection at once, and keeps it.
    sandbox.clearRequests();
    const Judge third({accept});
    const auto last = holdPictures(1);
    const Exchange slow = download(third.handler);
    ASSERT_TRUE(waitUntil([&] { return sandbox.wasReached(last); }));
    const Exchange beside = send(third.handler);
    // A request that fails at once has been taken after the call, which has been given its connection by then.
    EXPECT_EQ(failureOf(rest::send({.url = QUrl("https://127.0.0.1:1/")})), Code::connectionFailed);
    sandbox.release(last);
    expectAllFine({slow, beside});
    EXPECT_NE(carriersOf("-slow.png"), carriersOf("/unix-time"));
}

TEST_F(Transport, TheCallsPayOneHandshakeWhateverThePicturesDo)
{
    valueOf(send());
    // A picture asked while the calls' one connection is idle opens one of its own, and the call beside it finds the
    // calls' connection free.
    const auto first = holdPictures(1);
    const Exchange picture = download();
    ASSERT_TRUE(waitUntil([&] { return sandbox.wasReached(first); }));
    valueOf(send());
    sandbox.release(first);
    expectAllFine({picture});
    // So do the pictures that come next: one takes the pictures' connection, the other opens a third.
    const auto two = holdPictures(2);
    const std::vector pair{download(), download()};
    ASSERT_TRUE(waitUntil([&] { return requestCount("-slow.png") == 3; }));
    valueOf(send());
    sandbox.release(two);
    expectAllFine(pair);

    const std::set<int> calls = carriersOf("/unix-time");
    const std::set<int> pictures = carriersOf("-slow.png");
    EXPECT_EQ(calls.size(), 1U);
    EXPECT_EQ(pictures.size(), 2U);
    EXPECT_FALSE(pictures.contains(*calls.begin()));
}

TEST_F(Transport, AServerHasSixConnectionsIdleOnesIncluded)
{
    // Five calls that are held, and the calls' one idle connection.
    const auto five = sandbox.script({.pathSuffix = "/unix-time", .times = 5, .hold = true});
    std::vector<Exchange> held;
    for (int number = 0; number < 5; ++number)
        held.push_back(send());
    ASSERT_TRUE(waitUntil([&] { return requestCount("/unix-time") == 5; }));
    valueOf(send());
    ASSERT_EQ(sandbox.connectionCount(), 6);

    // A picture leaves the calls' connection to the call that follows it, and waits, for it may not open a seventh.
    sandbox.script({.pathSuffix = "-slow.png", .answer = sandbox::Answer{200, "picture"}});
    const Exchange picture = download();
    valueOf(send());
    EXPECT_EQ(requestCount("-slow.png"), 0);
    sandbox.release(five);
    expectAllFine(held);
    expectAllFine({picture});
    EXPECT_EQ(sandbox.connectionCount(), 6);
}

TEST_F(Transport, AnAnswerOfAnyStatusArrivesWholeAndLeadsToNoFurtherRequest)
{
    const sandbox::Headers elsewhere{{"Location", "https://" + sandbox.host() + "/elsewhere"}};
    const sandbox::Answer answers[] = {
        {200, "cookie", {{"Set-Cookie", "a=b"}}},
        {301, "moved", elsewhere},
        {302, "found", elsewhere},
        {307, "again", elsewhere},
        {400, "bad"},
        {401, "bare"},
        {401, "bearer", {{"WWW-Authenticate", "Bearer error=\"invalid_token\""}}},
        {401, "basic", {{"WWW-Authenticate", "Basic realm=\"zelvanta\""}}},
        {403, "forbidden"},
        {404, "missing"},
        {418, "odd"},
        {500, std::string(300'000, 'x')},
        {503, ""},
    };
    for (const sandbox::Answer& answer : answers) {
        SCOPED_TRACE(answer.body.substr(0, 10));
        sandbox.clearRequests();
        sandbox.script({.answer = answer});
        const rest::HttpResponse response = valueOf(send(HttpMethod::post));
        EXPECT_EQ(response.status, answer.status);
        EXPECT_TRUE(response.body.toStdString() == answer.body);
        EXPECT_EQ(requestCount(), 1);
        EXPECT_FALSE(lastRequest().header("Cookie"));
    }
}

TEST_F(Transport, ABrokenAnswerIsOneErrorAndTheNextCallWorks)
{
    for (const int status : {200, 401, 500}) {
        sandbox.script({.answer = sandbox::Answer{status, "0123456789"}, .delivery = Delivery::CutOff});
        EXPECT_EQ(failureOf(send(HttpMethod::post)), Code::connectionFailed) << status;
    }
    EXPECT_EQ(settledRequestCount(), 3);

    sandbox.script({.times = 100, .delivery = Delivery::Drop});
    EXPECT_EQ(failureOf(send()), Code::connectionFailed);
    sandbox.clearScripts();

    sandbox.script({.delivery = Delivery::Never});
    EXPECT_EQ(failureOf(send(config.authenticationChallengeHandler, HttpMethod::get, 200ms)), Code::timedOut);
    sandbox.clearScripts();
    EXPECT_EQ(valueOf(send()).status, 200);

    config.host = "127.0.0.1:1";
    EXPECT_EQ(failureOf(send()), Code::connectionFailed);
}

TEST_F(Transport, AnAnswerPastItsLimitIsRefusedBeforeMoreOfItIsRead)
{
    using Kind = sandbox::Flood::Kind;
    constexpr size_t limit = rest::defaultMaximumBodySize;
    constexpr size_t flood = 16 * limit;
    const struct {
        Kind kind;
        size_t bytes;
        const char* refusal; ///< What the answer is refused as, if it is.
    } rows[] = {
        {Kind::DeclaredBody, limit, nullptr},
        {Kind::ChunkedBody, limit, nullptr},
        {Kind::BodyUntilClose, limit, nullptr},
        {Kind::DeclaredBody, limit + 1, "too large"},
        {Kind::ChunkedBody, limit + 1, "too large"},
        {Kind::BodyUntilClose, limit + 1, "too large"},
        {Kind::DeclaredBody, flood, "too large"},
        {Kind::ChunkedBody, flood, "too large"},
        {Kind::BodyUntilClose, flood, "too large"},
        {Kind::Headers, 63 * 1024, nullptr},
        {Kind::Headers, 70 * 1024, "too large"},
        // Qt keeps none of the headers of a head of 100 fields or more, whatever their size.
        {Kind::Headers, 1 << 20, "100 fields or more"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "kind " << int(row.kind) << ", " << row.bytes << " bytes");
        const size_t sentBefore = sandbox.floodedBytes();
        const int endedBefore = sandbox.endedFloodCount();
        sandbox.script({.flood = sandbox::Flood{row.kind, row.bytes}});

        const auto outcome = outcomeOf(send(HttpMethod::post));

        ASSERT_EQ(outcome.isLeft(), bool(row.refusal)) << summary(outcome);
        if (row.refusal) {
            const bool isTooLarge = std::string_view(row.refusal) == "too large";
            EXPECT_EQ(outcome.left().as<TransportError>()->code, isTooLarge ? Code::tooLarge : Code::connectionFailed);
            EXPECT_THAT(outcome.left().description().toStdString(), testing::HasSubstr(row.refusal));
        } else {
            EXPECT_EQ(size_t(outcome.right().body.size()), row.kind == Kind::Headers ? 0 : row.bytes);
        }
        // The client hangs up at once: what was sent meanwhile is what the sockets hold.
        ASSERT_TRUE(waitUntil([&] { return sandbox.endedFloodCount() > endedBefore; }));
        if (row.bytes == flood) {
            EXPECT_LT(sandbox.floodedBytes() - sentBefore, flood / 2);
        }
    }
    EXPECT_EQ(valueOf(send()).status, 200);
}

TEST_F(Transport, AnAnswerThatDeclaresTooMuchIsRefusedBeforeAnyOfItsBodyComes)
{
    constexpr size_t limit = rest::defaultMaximumBodySize;
    sandbox.script({.flood = sandbox::Flood{sandbox::Flood::Kind::WithheldBody, limit + 1}});
    EXPECT_EQ(failureOf(send(config.authenticationChallengeHandler, HttpMethod::post, 10s)), Code::tooLarge);

    // Without its body, one within the limit waits in vain.
    sandbox.script({.flood = sandbox::Flood{sandbox::Flood::Kind::WithheldBody, limit}});
    EXPECT_EQ(failureOf(send(config.authenticationChallengeHandler, HttpMethod::post, 300ms)), Code::timedOut);
    EXPECT_TRUE(waitUntil([&] { return sandbox.endedFloodCount() == 2; }));
}

TEST_F(Transport, APackedAnswerIsUnpackedAndOneThatCannotBeIsNoAnswer)
{
    constexpr size_t pictureLimit = 8 << 20;
    enum class Body { small, atLimit, pastLimit, farPastLimit, bomb, broken };
    const struct {
        Body body;
        std::optional<Code> failure;
        const char* detail;
    } rows[] = {
        {Body::small, std::nullopt, ""},
        {Body::atLimit, std::nullopt, ""},
        {Body::pastLimit, Code::tooLarge, "too large"},
        {Body::farPastLimit, Code::tooLarge, "too large"},
        {Body::bomb, Code::tooLarge, "too large"},
        {Body::broken, Code::connectionFailed, "could not be unpacked"},
    };
    const std::string small(100, 'a');
    for (const Packing packing : everyPacking) {
        // Past what Qt would unpack at a ratio of over 40.
        const std::string bomb = packedZeros(packing, 64 << 20);
        for (const size_t limit : {size_t(rest::defaultMaximumBodySize), pictureLimit}) {
            const std::map<Body, std::string> bodies = {
                {Body::small, packed(packing, small)},
                {Body::atLimit, packedZeros(packing, limit)},
                {Body::pastLimit, packedZeros(packing, limit + 1)},
                {Body::farPastLimit, packedZeros(packing, limit + (1 << 20))},
                {Body::bomb, bomb},
                {Body::broken, brokenlyPacked(packing)},
            };
            for (const auto& row : rows) {
                for (const int status : {200, 404, 500}) {
                    SCOPED_TRACE(testing::Message() << encodingName(packing) << ", body " << int(row.body) << ", limit "
                                                    << limit << ", status " << status);
                    const sandbox::Answer answer{
                        status, bodies.at(row.body), {{"Content-Encoding", encodingName(packing)}}};

                    const auto outcome = exchange({.answer = answer}, qint64(limit));

                    if (outcome.isLeft() != row.failure.has_value()) {
                        ADD_FAILURE() << summary(outcome);
                    } else if (row.failure) {
                        EXPECT_EQ(outcome.left().as<TransportError>()->code, *row.failure);
                        EXPECT_THAT(outcome.left().description().toStdString(), testing::HasSubstr(row.detail));
                    } else {
                        EXPECT_EQ(outcome.right().status, status);
                        if (row.body == Body::small)
                            EXPECT_EQ(outcome.right().body.toStdString(), small);
                        else
                            EXPECT_TRUE(outcome.right().body == QByteArray(qsizetype(limit), '\0')) << summary(outcome);
                    }
                }
            }
        }
    }
    EXPECT_EQ(valueOf(send()).status, 200);
}

std::string chunkFramed(const std::string& bytes)
{
    std::ostringstream framed;
    framed << std::hex << bytes.size() << "\r\n" << bytes << "\r\n0\r\n\r\n";
    return framed.str();
}

TEST_F(Transport, AnAnswerIsReadAsItsHeadSaysOrSaysWhyNot)
{
    using Kind = sandbox::Flood::Kind;
    const std::string text = varied(2606);
    const std::string half = text.substr(0, text.size() / 2);
    const std::string gzip = packed(Packing::gzip, text);
    const std::string deflate = packed(Packing::deflate, text);
    // A stream of raw deflate, without zlib's header and trailer, as some servers send "deflate".
    const std::string rawDeflate = deflate.substr(2, deflate.size() - 6);
    const struct {
        std::string encoding;
        std::string body;
        const char* outcome;             ///< What the answer is read as, if not the text.
        sandbox::Headers fields = {};    ///< Of its head, such as its "Transfer-Encoding", in one field or more.
        std::optional<Kind> ending = {}; ///< How the body ends, if not by the "Content-Length" that the server gives.
        int status = 200;
    } rows[] = {
        {"gzip", gzip, nullptr},
        {"x-gzip", gzip, nullptr},
        {"GZip", gzip, nullptr},
        {"identity", text, nullptr},
        {"", text, nullptr},
        {"deflate", rawDeflate, nullptr},
        {"gzip", gzip + "junk", "could not be unpacked"},
        {"deflate", deflate + "x", "could not be unpacked"},
        {"gzip, gzip", packed(Packing::gzip, gzip), "packed in layers"},
        {"deflate, gzip", packed(Packing::gzip, deflate), "packed in layers"},
        {"xz",
         "\xfd"
         "7zXZ",
         "packed as \"xz\""},
        {"compress", text, "packed as \"compress\""},
        // A frame of the zstd library's earliest versions, which it reads otherwise in pieces than whole.
        {"zstd", packed(Packing::zstd, text) + std::string("\x25\xb5\x2f\xfd\x00\xc5\x68\x28", 8),
         "another format than zstd's"},
        // A frame whose bytes after its magic number read as a skippable frame, which the library takes for the whole
        // frame, of none of the size that its header says.
        {"zstd", std::string("\x28\xb5\x2f\xfd\x50\x2a\x4d\x18\x08\x00\x00\x00\x28\xb5\x2f\xfd\x50\x2a\x18\x00", 20),
         "could not be unpacked"},
        // A frame may ask for a window of up to 8 MiB; one that asks for more is refused before it takes the memory.
        {"zstd", zstdPackedInWindow(text, 23), nullptr},
        {"zstd", zstdPackedInWindow(text, 24), "too much memory"},
        // A transfer coding packs as the content coding of its name; Qt undoes "chunked" alone, wherever it is named.
        {"", gzip, nullptr, {{"Transfer-Encoding", "gzip, chunked"}}, Kind::ChunkedBody},
        {"", gzip, nullptr, {{"Transfer-Encoding", "GZip"}, {"Transfer-Encoding", "Chunked"}}, Kind::ChunkedBody},
        {"", gzip, nullptr, {{"Transfer-Encoding", "gzip"}}, Kind::BodyUntilClose},
        {"identity", packed(Packing::zstd, text), nullptr, {{"Transfer-Encoding", "zstd"}}, Kind::BodyUntilClose},
        {"", text, nullptr, {{"Transfer-Encoding", "identity, chunked"}}, Kind::ChunkedBody},
        {"gzip",
         packed(Packing::gzip, gzip),
         "packed in layers",
         {{"Transfer-Encoding", "gzip, chunked"}},
         Kind::ChunkedBody},
        {"chunked", text, "packed as \"chunked\""},
        {"", text, "packed as \"compress\"", {{"Transfer-Encoding", "compress"}}, Kind::BodyUntilClose},
        // "chunked" frames a body once, and last; Qt undoes it wherever it is named, and once.
        {"",
         chunkFramed(text),
         "chunked may come once, and last",
         {{"Transfer-Encoding", "chunked, chunked"}},
         Kind::ChunkedBody},
        {"",
         chunkFramed(text),
         "chunked may come once, and last",
         {{"Transfer-Encoding", "Chunked"}, {"Transfer-Encoding", "chunked"}},
         Kind::ChunkedBody},
        {"", gzip, "chunked may come once, and last", {{"Transfer-Encoding", "chunked, gzip"}}, Kind::ChunkedBody},
        // Qt reads such a body by its transfer coding when that ends in "chunked", and by its length otherwise.
        {"",
         chunkFramed(text),
         "both a transfer coding and a length",
         {{"Transfer-Encoding", "chunked"}},
         Kind::DeclaredBody},
        {"", gzip, "both a transfer coding and a length", {{"Transfer-Encoding", "gzip"}}, Kind::DeclaredBody},
        // Qt keeps no header of a head with a field that it cannot read.
        {"", gzip, "malformed field", {{"Transfer-Encoding ", "gzip"}}, Kind::BodyUntilClose},
        // Qt reads the body by the first of several lengths, and by a number after a sign, but a list in one field to
        // the connection's end: the first came as a 200 of half the text, and the second and "+2606" as one of all of
        // it.
        {"", text, "malformed length", {{"Content-Length", "1303"}, {"Content-Length", "2606"}}, Kind::BodyUntilClose},
        {"", text, "malformed length", {{"Content-Length", "2606, 1303"}}, Kind::BodyUntilClose},
        {"", text, "malformed length", {{"Content-Length", "+2606"}}, Kind::BodyUntilClose},
        {"", text, "malformed length", {{"Content-Length", "-2606"}}, Kind::BodyUntilClose},
        {"", text, "malformed length", {{"Content-Length", "0xa2e"}}, Kind::BodyUntilClose},
        {"", text, "malformed length", {{"Content-Length", "26 06"}}, Kind::BodyUntilClose},
        {"", text, "malformed length", {{"Content-Length", "2606"}, {"Content-Length", ""}}, Kind::BodyUntilClose},
        // Two fields of one number, which Qt reads by the first, look as the list of it in one field does, which Qt
        // reads to the connection's end.
        {"", text, "malformed length", {{"Content-Length", "2606"}, {"Content-Length", "2606"}}, Kind::BodyUntilClose},
        {"", text, "malformed length", {{"Content-Length", "2606 , 2606"}}, Kind::BodyUntilClose},
        // The body cut at half by the close. Qt reads "2606" alone, and two fields of it, by the first field, and
        // failed each with "Connection closed"; it reads a list in one field, and a number after an empty field, to
        // the connection's end, and each of those came as a 200 of half the text. It drops the empty field, so that
        // the head holds "2606" alone. A body that runs past its length is no answer either.
        {"", half, "the body ended at 1,303 of 2,606 bytes", {{"Content-Length", "2606"}}, Kind::BodyUntilClose},
        {"", half, "malformed length", {{"Content-Length", "2606"}, {"Content-Length", "2606"}}, Kind::BodyUntilClose},
        {"", half, "malformed length", {{"Content-Length", "2606, 2606"}}, Kind::BodyUntilClose},
        {"", half, "malformed length", {{"Content-Length", "2606 , 2606"}}, Kind::BodyUntilClose},
        {"", half, "malformed length", {{"Content-Length", "2606,2606,2606"}}, Kind::BodyUntilClose},
        {"",
         half,
         "the body ended at 1,303 of 2,606 bytes",
         {{"Content-Length", ""}, {"Content-Length", "2606"}},
         Kind::BodyUntilClose},
        {"", text, nullptr, {{"Content-Length", ""}, {"Content-Length", "2606"}}, Kind::BodyUntilClose},
        {"",
         text + "more",
         "ran on past its 2,606 bytes",
         {{"Content-Length", ""}, {"Content-Length", "2606"}},
         Kind::BodyUntilClose},
        // Where the server keeps the connection open, Qt reads such a body to an end that does not come: only a count
        // of the body as it comes ends the call before its timeout.
        {"",
         text + "more",
         "ran on past its 2,606 bytes",
         {{"Content-Length", ""}, {"Content-Length", "2606"}},
         Kind::BodyUntilHangUp},
        // A packed body is held to its length too, here the length of what it unpacks to.
        {"gzip", gzip, "the body ended at", {{"Content-Length", ""}, {"Content-Length", "2606"}}, Kind::BodyUntilClose},
        {"", text, "too large", {{"Content-Length", "99999999999999999999"}}, Kind::BodyUntilClose},
        // A 204 or 304 has no body, but its length is still one number.
        {"", "", "malformed length", {{"Content-Length", "x"}}, Kind::BodyUntilClose, 204},
        {"", "", "malformed length", {{"Content-Length", "x"}}, Kind::BodyUntilClose, 304},
        // Qt passes on an interim answer as the answer, with no body, and reads past a 100 by itself.
        {"",
         "HTTP/1.1 200 OK\r\nContent-Length: 2606\r\n\r\n" + text,
         "an interim answer (103)",
         {},
         Kind::BodyUntilClose,
         103},
        {"",
         "HTTP/1.1 200 OK\r\nContent-Length: 2606\r\n\r\n" + text,
         "an interim answer (199)",
         {},
         Kind::BodyUntilClose,
         199},
        {"",
         "HTTP/1.1 200 OK\r\nContent-Length: 2606\r\n\r\n" + text,
         "an interim answer (102)",
         {},
         Kind::BodyUntilClose,
         102},
        {"",
         "HTTP/1.1 200 OK\r\nContent-Length: 2606\r\n\r\n" + text,
         "an interim answer (150)",
         {},
         Kind::BodyUntilClose,
         150},
        {"",
         "HTTP/1.1 200 OK\r\nContent-Length: 2606\r\n\r\n" + text,
         "an interim answer (101)",
         {},
         Kind::BodyUntilClose,
         101},
        {"", "HTTP/1.1 200 OK\r\nContent-Length: 2606\r\n\r\n" + text, nullptr, {}, Kind::BodyUntilClose, 100},
    };
    for (const auto& row : rows) {
        testing::Message trace;
        trace << "Content-Encoding: " << row.encoding;
        for (const auto& [name, value] : row.fields)
            trace << ", " << name << ": " << value;
        SCOPED_TRACE(trace << ", status " << row.status << ", ending " << (row.ending ? int(*row.ending) : -1));
        sandbox::Headers headers = row.fields;
        headers.emplace_back("Content-Encoding", row.encoding);
        const std::optional<sandbox::Flood> flood =
            row.ending ? std::optional(sandbox::Flood{*row.ending, row.body.size()}) : std::nullopt;
        // Within the wait for an outcome, so that an answer that Qt reads to an end that does not come fails as a call
        // that timed out.
        const auto outcome = exchange({.answer = sandbox::Answer{row.status, row.body, headers}, .flood = flood},
                                      rest::defaultMaximumBodySize, 10s);
        if (outcome.isLeft() != bool(row.outcome)) {
            ADD_FAILURE() << summary(outcome);
        } else if (row.outcome) {
            EXPECT_EQ(outcome.left().as<TransportError>()->code,
                      std::string_view(row.outcome) == "too large" ? Code::tooLarge : Code::connectionFailed);
            EXPECT_THAT(outcome.left().description().toStdString(), testing::HasSubstr(row.outcome));
        } else {
            EXPECT_TRUE(outcome.right().body.toStdString() == text) << summary(outcome);
        }
    }
    EXPECT_EQ(valueOf(send()).status, 200);
}

TEST_F(Transport, APackedBodyThatEndsBeforeItsStreamIsNoAnswer)
{
    using Kind = sandbox::Flood::Kind;
    const std::string text = varied(2606);
    for (const Packing packing : everyPacking) {
        const std::string whole = packed(packing, text);
        for (const size_t size : {whole.size(), whole.size() / 2, whole.size() - 1, size_t(1)}) {
            const std::string body = whole.substr(0, size);
            // Ended by its "Content-Length", by the last chunk, and by the connection's end; packed as its content
            // or for its transfer, which a length may not stand beside.
            for (const std::optional<Kind> ending :
                 {std::optional<Kind>(), std::optional(Kind::ChunkedBody), std::optional(Kind::BodyUntilClose)}) {
                for (const std::string header : {"Content-Encoding", "Transfer-Encoding"}) {
                    if (!ending && header == "Transfer-Encoding")
                        continue;
                    SCOPED_TRACE(testing::Message()
                                 << header << ": " << encodingName(packing) << ", " << size << " of " << whole.size()
                                 << " bytes, ending " << (ending ? int(*ending) : -1));
                    const bool isChunkedTransfer = ending == Kind::ChunkedBody && header == "Transfer-Encoding";
                    const sandbox::Answer answer{
                        200, body, {{header, encodingName(packing) + (isChunkedTransfer ? ", chunked" : "")}}};
                    const auto outcome =
                        exchange({.answer = answer,
                                  .flood = ending ? std::optional(sandbox::Flood{*ending, size}) : std::nullopt});

                    if (outcome.isLeft() != (size < whole.size())) {
                        ADD_FAILURE() << summary(outcome);
                    } else if (size == whole.size()) {
                        EXPECT_TRUE(outcome.right().body.toStdString() == text) << summary(outcome);
                    } else {
                        EXPECT_EQ(outcome.left().as<TransportError>()->code, Code::connectionFailed);
                        EXPECT_THAT(outcome.left().description().toStdString(),
                                    testing::HasSubstr("ended before its packed stream"));
                    }
                }
            }
        }
    }
    EXPECT_EQ(valueOf(send()).status, 200);
}

TEST_F(Transport, EveryStatusArrivesAsTheAnswerItIs)
{
    // Qt gives a 4xx or 5xx status an error of its own, which a broken answer would have in its place: the table that
    // tells the two apart must be Qt's.
    for (int status = 200; status < 600; ++status) {
        SCOPED_TRACE(status);
        const bool hasBody = status != 204 && status != 304;
        const auto outcome = exchange({.answer = sandbox::Answer{status, "body"}});
        EXPECT_EQ(summary(outcome), std::to_string(status) + (hasBody ? " of 4 bytes" : " of 0 bytes"));
    }
}

TEST_F(Transport, APostIsRepeatedOnlyWhenAKeptConnectionTurnsOutStale)
{
    letSystemTrustServer();
    for (const auto& handler : {config.authenticationChallengeHandler, AuthenticationChallengeHandler()}) {
        sandbox.clearRequests();
        sandbox.script({.times = 100, .delivery = Delivery::Drop});
        EXPECT_EQ(failureOf(send(handler, HttpMethod::post)), Code::connectionFailed);
        EXPECT_EQ(requestCount(), 1);
        sandbox.clearScripts();

        sandbox.clearRequests();
        sandbox.script({.skip = 1, .delivery = Delivery::Drop});
        valueOf(send(handler));
        EXPECT_EQ(failureOf(send(handler, HttpMethod::post)), std::nullopt);
        EXPECT_EQ(requestCount(), 3);
    }
}

TEST_F(Transport, TheApplicationCanEndWithRequestsInFlight)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    qputenv("TMPDIR", qgetenv("XDG_CACHE_HOME")); // What the child leaves behind goes with our private home.
    const auto endInFlight = [this] {
        const auto silence = sandbox.script({.delivery = Delivery::Never});
        const Judge undecided;
        std::ignore = send();
        std::ignore = waitUntil([&] { return sandbox.wasReached(silence); });
        std::ignore = send(undecided.handler);
        const auto question = undecided.firstQuestion();

        QCoreApplication::instance()->~QCoreApplication();

        question.answer(accept);
        std::ignore = send();
        std::_Exit(requestCount());
    };
    EXPECT_EXIT(endInFlight(), testing::ExitedWithCode(1), "");
}

} // namespace
} // namespace quorvex::test
