#include "Flows/Login/LoginFixture.h"

namespace quorvex::test {
namespace {

using LifeCycleTest = LoginFixture;

TEST_F(LifeCycleTest, AFailedStartCanBeRepeated)
{
    answerNext("/login", 500, "oops", 2);
    open();
    user.sees("Не сработало").sees(genericError).press("Попробовать ещё раз");
    user.press("Попробовать ещё раз").sees("Вход");
    EXPECT_FALSE(user.canPress("navigationBar.back"));
    EXPECT_EQ(requestCount("/login"), 3);
    EXPECT_TRUE(host.reports.isEmpty());
}

TEST_F(LifeCycleTest, AProcessIsPreparedOnceAndShownOnce)
{
    makeCoordinator();
    answerNext("/login", 500, "oops");
    coordinator->prepareProcess();
    EXPECT_EQ(host.next(), "unprepared");

    coordinator->prepareProcess();
    coordinator->prepareProcess();
    EXPECT_EQ(host.next(), "prepared");
    coordinator->prepareProcess();
    present(coordinator->makeInitialViewController());
    user.sees("Вход");
    EXPECT_EQ(requestCount("/login"), 2);

    coordinator->prepareProcess();
    ASSERT_EQ(host.next(), "unprepared");
    EXPECT_TRUE(host.error->is(ProcessCoordinatorError::alreadyStarted));
    EXPECT_THROW(std::ignore = coordinator->makeInitialViewController(), ProcessCoordinatorException);
}

TEST_F(LifeCycleTest, APreparedTokenNeedsNoScreen)
{
    makeCoordinator();
    answerNextWithStep("/login", successStep());
    coordinator->prepareProcess();
    EXPECT_EQ(host.next(), "authorized");
    EXPECT_THROW(std::ignore = coordinator->makeInitialViewController(), ProcessCoordinatorException);
}

TEST_F(LifeCycleTest, APreparationThatEndsAfterTheFirstScreenChangesNothing)
{
    makeCoordinator();
    const auto held = holding("/login", [&] { coordinator->prepareProcess(); });
    present(coordinator->makeInitialViewController());
    sandbox.release(held);
    EXPECT_EQ(host.next(), "prepared");
    enterIdentifier(account().phone).sees(smsTitle);
    EXPECT_THROW(std::ignore = coordinator->makeInitialViewController(), ProcessCoordinatorException);
}

TEST_F(LifeCycleTest, APreparationAndTheStartScreenHaveOneOutcomeBetweenThem)
{
    struct Case {
        std::string startScreenStep;
        bool isPreparationFirst;
        QString outcome;
        QStringList thenReported; ///< A preparation that comes too late for a token is still answered.
    };
    const std::string unknownStep = R"("step":"SomethingNew")";
    const Case cases[] = {{successStep(), true, "authorized", {}},
                          {successStep(), false, "authorized", {"prepared"}},
                          {unknownStep, true, "authorized", {}},
                          {unknownStep, false, "failed", {"prepared"}}};
    const auto heldStart = [&](const std::string& step, const std::function<void()>& start) {
        const sandbox::ScriptId held = answerNextWithStep("/login", step, /*hold=*/true);
        start();
        user.waitUntil([&] { return sandbox.wasReached(held); }, "a start");
        return held;
    };
    QStringList expected;
    for (const Case& each : cases) {
        makeCoordinator();
        const auto preparation = heldStart(successStep(), [&] { coordinator->prepareProcess(); });
        const auto screen = heldStart(each.startScreenStep, [&] { present(coordinator->makeInitialViewController()); });
        sandbox.release(each.isPreparationFirst ? preparation : screen);
        EXPECT_EQ(host.next(), each.outcome);

        sandbox.release(each.isPreparationFirst ? screen : preparation);
        for (const QString& report : each.thenReported)
            EXPECT_EQ(host.next(), report);
        releaseAndLetAnswersArrive();
        releaseAndLetAnswersArrive(); // A second token would be reported only after its account was read.
        ASSERT_EQ(host.reports, expected << each.outcome << each.thenReported);
        destroySheet();
    }
}

TEST_F(LifeCycleTest, APreparationOvertakenByAFailureOrARestartIsAnsweredAndChangesNothing)
{
    const std::pair<const char*, std::function<void()>> overtakings[] = {
        {"a failure",
         [&] {
             answerNextWithStep("/login", R"("step":"SomethingNew")");
             present(coordinator->makeInitialViewController());
             EXPECT_EQ(host.next(), "failed");
         }},
        {"a restart",
         [&] {
             present(coordinator->makeInitialViewController());
             user.sees("Вход");
             answerNextWithStep("/enrollment", codeStep("ConfirmPhone", "+79001234567"));
             coordinator->restartThirdPartyAuthorization();
             user.sees(smsTitle);
         }},
    };
    const std::pair<sandbox::Answer, QString> preparations[] = {
        {processAnswer(successStep()), "prepared"},
        {{500, "oops"}, "unprepared"},
    };
    for (const auto& [overtaking, overtake] : overtakings) {
        for (const auto& [answer, report] : preparations) {
            SCOPED_TRACE(testing::Message() << overtaking << ", then " << report.toStdString());
            makeCoordinator();
            const QStringList before = host.reports;
            const sandbox::ScriptId held = sandbox.script({.pathSuffix = "/login", .answer = answer, .hold = true});
            coordinator->prepareProcess();
            user.waitUntil([&] { return sandbox.wasReached(held); }, "the preparation");
            overtake();
            const QStringList front = user.visibleTexts();

            sandbox.release(held);
            EXPECT_EQ(host.next(), report);
            releaseAndLetAnswersArrive();
            releaseAndLetAnswersArrive(); // A token would be reported only after its account was read.
            EXPECT_EQ(host.reports.size(), before.size() + (std::string_view(overtaking) == "a failure" ? 2 : 1));
            EXPECT_EQ(user.visibleTexts(), front);
            destroySheet();
        }
    }
}

TEST_F(LifeCycleTest, TheHostMayRestartAfterAToken)
{
    openAt(successStep());
    EXPECT_EQ(host.next(), "authorized");
    answerNextWithStep("/enrollment", codeStep("ConfirmPhone", "+79001234567"));
    coordinator->restartThirdPartyAuthorization();
    user.sees(smsTitle);
}

TEST_F(LifeCycleTest, AFirstStepWithoutAScreenLeavesTheStartScreenWaiting)
{
    openAt(R"("step":"SomethingNew")");
    EXPECT_EQ(host.next(), "failed");
    EXPECT_TRUE(user.isBusy());
}

TEST_F(LifeCycleTest, AStepWithoutAScreenIsAFailureAndTheScreenStays)
{
    const std::pair<std::string, ProcessCoordinatorError> cases[] = {
        {R"("step":"SomethingNew")", ProcessCoordinatorError::unsupportedStep},
        {failureStep("OauthAccountNotConnected"), ProcessCoordinatorError::internal},
    };
    open();
    for (const auto& [step, error] : cases) {
        answerNextWithStep("/enter-identifier", step);
        enterIdentifier(account().phone);
        ASSERT_EQ(host.next(), "failed");
        EXPECT_TRUE(host.error->is(error)) << step;
        user.sees("Вход").waitUntilIdle();
    }
    // The failure has ended that run at the service, so the next step leads back to nothing.
    enterIdentifier(account().phone).sees(smsTitle);
    EXPECT_FALSE(user.canPress("navigationBar.back"));
}

TEST_F(LifeCycleTest, TheHostMayDestroyEverythingInsideAnyReport)
{
    const auto prepare = [&] {
        makeCoordinator();
        coordinator->prepareProcess();
    };
    const std::pair<QString, std::function<void()>> cases[] = {
        {"prepared", prepare},
        {"unprepared", [&] { answerNext("/login", 500, "oops"), prepare(); }},
        {"authorized", [&] { openAt(successStep()); }},
        {"failed", [&] { openAt(R"("step":"SomethingNew")"); }},
        {"cancelled", [&] { open(), user.sees("Вход").pressClose(); }},
        {"cancelled", [&] { open(), user.sees("Вход").pressEscape(); }},
        {"cancelled", [&] { open(), user.sees("Вход").closeWindow(); }},
        {"cancelled", [&] { openAt(failureStep("FraudSuspected")), user.press("Ок, начнём заново"); }},
        {"cancelled", [&] { openAt(failureStep("FraudSuspected")), user.sees("Связь прервалась").pressEscape(); }},
    };
    host.onReport = [&] {
        coordinator.reset();
        if (sheet)
            destroySheet();
    };
    for (const auto& [report, provoke] : cases) {
        provoke();
        EXPECT_EQ(host.next(), report);
    }
    releaseAndLetAnswersArrive();
    EXPECT_EQ(host.reports.size(), std::ssize(cases));
}

/// The parameter is the request that is in flight.
class InFlightTest : public LoginFixture, public testing::WithParamInterface<const char*> {
protected:
    void signInUntilHeld()
    {
        const std::pair<std::string_view, std::function<void()>> road[] = {
            {"/login", [&] { open(); }},
            {"/enter-identifier", [&] { enterIdentifier(account().phone); }},
            {"/confirm-phone", [&] { enterSmsCode(); }},
            {GetParam(), [&] { enterPassword(); }},
        };
        holding(GetParam(), [&] {
            for (const auto& [request, act] : road) {
                act();
                if (request == GetParam())
                    return;
            }
        });
    }
};

TEST_P(InFlightTest, ADestroyedFlowReportsNothing)
{
    signInUntilHeld();
    destroySheet();
    coordinator.reset();
    releaseAndLetAnswersArrive();
    EXPECT_TRUE(host.reports.isEmpty());
}

TEST_P(InFlightTest, ABusyFlowCanBeClosedAndThatIsItsOnlyOutcome)
{
    signInUntilHeld();
    user.seesActivity().pressEscape();
    releaseAndLetAnswersArrive();
    EXPECT_EQ(host.reports, QStringList{"cancelled"});
}

INSTANTIATE_TEST_SUITE_P(SignIn, InFlightTest,
                         testing::Values("/login", "/enter-identifier", "/confirm-phone", "/enter-password",
                                         "/account"));

} // namespace
} // namespace quorvex::test
