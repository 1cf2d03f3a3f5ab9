#include "SandboxFixture.h"

#include <future>

namespace quorvex::sandbox {
namespace {

class SandboxScripting : public SandboxFixture {
protected:
    /// Returns once the request has met the script. The future gives the status, or 0 if no answer came.
    std::future<int> requestInFlight(ScriptId id)
    {
        auto status = std::async(std::launch::async, [connection = connect()] {
            const auto result = connection->Get("/api/varur/v1/unix-time");
            return result ? result->status : 0;
        });
        while (!sandbox->wasReached(id))
            std::this_thread::yield();
        return status;
    }
};

TEST_F(SandboxScripting, ScriptsPickTheirRequestsAndAllShareOneConnection)
{
    sandbox->script({.pathSuffix = "/a%2Fb", .skip = 1, .times = 2, .answer = Answer{418, "tea", {{"X-Pot", "1"}}}});
    EXPECT_EQ(client->Get("/a%2Fb")->status, 404);
    EXPECT_EQ(client->Get("/")->status, 200);
    EXPECT_EQ(client->Get("/a%2Fb")->get_header_value("X-Pot"), "1");
    EXPECT_EQ(client->Post("/a%2Fb?q=%20", {{"X-Raw", "%41 "}}, "[]", "application/json")->body, "tea");
    const Request seen = sandbox->requests().back();
    EXPECT_EQ(seen.verb + seen.target + seen.header("x-raw").value() + seen.body, "POST/a%2Fb?q=%20%41 []");
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(client->Get("/a%2Fb")->status, 404);
    EXPECT_EQ(sandbox->connectionCount(), 1);
}

TEST_F(SandboxScripting, DroppedRequestHasNoEffectButCutOffOneHas)
{
    signIn(uids::plain);
    for (const auto& [delivery, afterwards] :
         {std::pair{Delivery::Drop, "200"}, {Delivery::CutOff, "401 InvalidToken"}}) {
        sandbox->script({.delivery = delivery});
        EXPECT_EQ(post("account/revoke-all"), httplib::to_string(httplib::Error::Read));
        EXPECT_EQ(send("GET", "account"), afterwards);
    }
}

TEST_F(SandboxScripting, HeldRequestWaitsWhileOthersPass)
{
    const ScriptId held = sandbox->script({.hold = true});
    auto status = requestInFlight(held);
    EXPECT_EQ(send("GET", "unix-time"), "200");
    EXPECT_EQ(status.wait_for(std::chrono::seconds(0)), std::future_status::timeout);
    sandbox->release(held);
    EXPECT_EQ(status.get(), 200);
}

TEST_F(SandboxScripting, StoppingEndsIdleAndWaitingConnections)
{
    EXPECT_EQ(send("GET", "unix-time"), "200");
    std::vector<std::future<int>> waiting;
    for (const Script& script : {Script{.hold = true}, {.delay = std::chrono::hours(1)}, {.delivery = Delivery::Never}})
        waiting.push_back(requestInFlight(sandbox->script(script)));
    const int port = sandbox->port();
    EXPECT_THROW(Sandbox{port}, std::runtime_error);
    sandbox.reset();
    for (auto& status : waiting)
        EXPECT_EQ(status.get(), 0);
}

} // namespace
} // namespace quorvex::sandbox
