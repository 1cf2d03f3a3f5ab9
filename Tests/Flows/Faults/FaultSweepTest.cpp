// Walks each journey once undisturbed, and then again for every fault at every request that it made.

#include "Flows/Faults/Journeys.h"
#include "Platform/Async/PromiseOf.h"

#include <Quorvex/SessionTicketMediator.h>

#include <QAbstractButton>

namespace quorvex::test {
namespace {

using Journey = Journeys::Journey;

/// The request is held in flight while `meanwhile` is done, and then answered as `script` says.
struct Fault {
    const char* name;
    sandbox::Script script;
    void (*meanwhile)(Stage&) = nullptr;
};

void pressCloseOrEscape(Stage& stage)
{
    if (stage.user.canPress("navigationBar.close"))
        stage.user.pressClose();
    else
        stage.user.pressEscape();
}

std::vector<Fault> faults()
{
    using sandbox::Answer;
    const std::string unknownStep =
        R"({"process":{"id":"next","expireAt":"2999-01-01T00:00:00Z","addToBackStack":false,"step":"FromTheFuture"}})";
    return {
        {"a dropped connection", {.delivery = sandbox::Delivery::CutOff}},
        {"a 500", {.answer = Answer{500, "oops"}}},
        {"garbage", {.answer = Answer{200, "\xff{\"process\":[<html>"}}},
        {"an unknown step", {.answer = Answer{200, unknownStep}}},
        {"the close button, or Esc", {}, pressCloseOrEscape},
        {"the window closed", {}, [](Stage& stage) { stage.user.closeWindow(); }},
        {"the flow destroyed", {}, [](Stage& stage) { stage.destroyFlow(); }},
    };
}

/// Names a request in a way that holds for every walk, though the ids in its path differ.
struct Target {
    std::string pathSuffix;
    int skip;
};

/// The requests to the identity service. Whether a picture is fetched at all depends on how long its screen stays, and
/// a web page makes requests of its own.
std::vector<Target> targetsAmong(const std::vector<sandbox::Request>& requests)
{
    std::vector<Target> targets;
    std::map<std::string, int> seen;
    for (const sandbox::Request& request : requests) {
        const std::string path = request.target.substr(0, request.target.find('?'));
        const std::string suffix = path.substr(path.rfind('/'));
        const int earlier = seen[suffix]++;
        // The time is asked for again only where a slow machine has missed the first answer.
        const bool isRepeat = suffix == "/unix-time" && earlier > 0;
        if (!isRepeat && path.starts_with("/api/"))
            targets.push_back({suffix, earlier});
    }
    return targets;
}

/// Walks until the request is held at the service.
void walkUpTo(sandbox::ScriptId held, Journeys& stage, const Journey& journey)
{
    struct Reached {};
    const auto isReached = [&stage, held] { return stage.sandbox.wasReached(held); };
    stage.user.watchWaits([isReached] {
        if (isReached())
            throw Reached{};
    });
    try {
        (stage.*journey.walk)();
        stage.user.waitUntil(isReached, "the request");
    } catch (const Reached&) {
        // The rest of the journey depends on the answer.
    }
    stage.user.watchWaits({});
}

bool offersAButton(const driver::User& user)
{
    return std::ranges::any_of(user.window()->findChildren<QAbstractButton*>(), [&](const QAbstractButton* button) {
        return user.canPress(button->objectName().isEmpty() ? button->text() : button->objectName());
    });
}

void expectAWayOnAndOut(Stage& stage)
{
    driver::User& user = stage.user;
    stage.letAnswersArrive();
    user.waitUntil([&] { return !user.window() || (!user.isBusy() && offersAButton(user)); }, "a way to go on");

    if (user.window())
        user.closeWindow();
    user.waitUntil([&] { return !user.window(); }, "the window to close");
    stage.letAnswersArrive();
    EXPECT_LE(stage.outcomes().size(), 1) << qPrintable(stage.outcomes().join(", "));
    stage.secrets.expectNoLeak();
}

std::vector<Target> walkUndisturbed(const Journey& journey)
{
    Journeys stage;
    (stage.*journey.walk)();
    std::vector<Target> targets = targetsAmong(stage.sandbox.requests());
    expectAWayOnAndOut(stage);
    return targets;
}

void walkInto(const Fault& fault, const Target& target, const Journey& journey)
{
    Journeys stage;
    sandbox::Script script = fault.script;
    script.pathSuffix = target.pathSuffix;
    script.skip = target.skip;
    script.hold = true;
    const sandbox::ScriptId held = stage.sandbox.script(script);

    walkUpTo(held, stage, journey);
    if (fault.meanwhile && stage.user.window())
        fault.meanwhile(stage);
    stage.sandbox.release(held);
    expectAWayOnAndOut(stage);
}

class FaultSweepTest : public testing::TestWithParam<Journey> {};

TEST_P(FaultSweepTest, LeavesAWayOnOneOutcomeAndNoSecret)
{
    const std::vector<Target> targets = walkUndisturbed(GetParam());
    ASSERT_FALSE(targets.empty());
    for (const Target& target : targets) {
        for (const Fault& fault : faults()) {
            SCOPED_TRACE(testing::Message() << fault.name << " at " << target.pathSuffix << " #" << target.skip + 1);
            ASSERT_NO_THROW(walkInto(fault, target, GetParam()));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Each, FaultSweepTest, testing::ValuesIn(Journeys::all()), testing::PrintToStringParamName());

/// No screen asks for one, so no journey meets it.
TEST(SecretsTest, ASessionTicketsSecretIsNeitherLoggedNorStored)
{
    Stage stage;
    const auto tickets = SessionTicketMediatorFactory::makeMediator(stage.config);
    const QString ticket = valueOf(promiseOf<QString>(*tickets, &SessionTicketMediator::fetchTicket));
    stage.secrets.plant(ticket);
    stage.secrets.plant(valueOf(promiseOf<QString>(*tickets, &SessionTicketMediator::verifyTicket, ticket)));
    stage.secrets.expectNoLeak();
}

} // namespace
} // namespace quorvex::test
