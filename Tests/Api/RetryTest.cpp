/*
 * Runs sendWithRetry against the sandbox server, which plays scripted answers in order. The tests
 * count the requests that arrive, to show when a call is repeated, when it ends and what a
 * released session does to it.
 */
#include "Api/Session/Retry.h"

#include "Api/ApiMethods/SessionTicketMethods.h"
#include "Api/Errors/StatusErrors.h"
#include "Support/SandboxTest.h"

namespace quorvex::test {
namespace {

using namespace std::chrono_literals;

class Retry : public SandboxTest {
protected:
    // The default is the 202 answer. Another status and type give a server error that also carries
    // an interval.
    void askToRetry(qint64 milliseconds, int times = 1, int status = 202, const std::string& type = "ProcessingRequest")
    {
        const std::string error = R"({"type":")" + type + R"(","retryAfter":)" + std::to_string(milliseconds) + '}';
        answerNext("", status, R"({"error":)" + error + '}', times);
    }

    Promise<SessionTicketVerify> call() { return sendWithRetry(session, method); }

    const SessionTicketVerify::Method method{"first", {"t"}};
    ApiSessionPtr session = ApiSessionFactory::makeSession(config);
};

TEST_F(Retry, TheSameRequestGoesOutAsOftenAsTheServiceAsksAndNeverEarly)
{
    // A negative interval is treated as no wait, even the lowest one.
    askToRetry(std::numeric_limits<qint64>::min(), 30);
    askToRetry(100);
    askToRetry(100, 1, 500, "ServiceUnavailable");
    askToRetry(0, 1, 500, "TechnicalError");
    answerNext("", 200, R"({"secret":"s"})");
    // Without the policy the answer is final. This also opens the connection, so that only the delays take time.
    EXPECT_TRUE(errorOf(session->perform(method).responsePromise()).as<AcceptedError>());
    const auto start = std::chrono::steady_clock::now();

    EXPECT_EQ(valueOf(call()).secret, "s");

    // Only the two intervals of 100 ms add up; the others are zero or less.
    EXPECT_GE(std::chrono::steady_clock::now() - start, 200ms);
    // The script holds 30 + 1 + 1 + 1 + 1 = 34 answers. The direct call took the first, and the
    // retried call the other 33.
    EXPECT_EQ(requestCount(), 34);
    for (const sandbox::Request& request : sandbox.requests()) {
        EXPECT_EQ(request.header("Authorization"), "first");
        EXPECT_EQ(request.body, R"({"sessionTicket":"t"})");
    }
}

TEST_F(Retry, AnErrorWithoutAnIntervalEndsTheRun)
{
    // An interval of zero still asks for a repeat; only a missing one ends the run.
    askToRetry(0);
    answerNext("", 500, R"({"error":{"type":"ServiceUnavailable"}})");
    EXPECT_TRUE(errorOf(call()).as<InternalServerError>());
    EXPECT_EQ(requestCount(), 2);
}

TEST_F(Retry, AReleasedSessionCancelsTheCallInsteadOfRepeatingIt)
{
    const auto held = sandbox.script(
        {.answer = sandbox::Answer{202, R"({"error":{"type":"ProcessingRequest","retryAfter":0}})"}, .hold = true});
    const auto outcome = call();
    // The answer is held back, so the session goes away while its request is still open.
    session = nullptr;
    sandbox.release(held);
    EXPECT_TRUE(errorOf(outcome).is(PromiseError::cancel));
    EXPECT_EQ(requestCount(), 1);
}

} // namespace
} // namespace quorvex::test
