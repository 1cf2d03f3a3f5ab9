/*
 * Runs the same set of checks over each row of a parameter table, covering how a standalone flow
 * is prepared, cancelled, failed, destroyed and restarted. The constructor picks the coordinator
 * for the row and hides its way of starting behind prepare and show, so the tests need no
 * knowledge of its type. Paths and texts come from the row as well. What the host was told is read
 * from changeHost.
 */
#include "Flows/Credentials/CredentialsTest.h"

namespace quorvex::test {
namespace {

// One row of the table. startPath is the request that creates the process, and firstStepPath is
// the one that submits the first screen, whose title and field label stand between them.
struct StandaloneFlow {
    const char* name;
    ProcessType type;
    const char* startPath;
    const char* firstScreen;
    const char* firstField;
    const char* firstStepPath;
};

// PrintToStringParamName builds the test names from this output, as in "/Email", so a name must be
// unique and made of letters, digits or underscores.
void PrintTo(const StandaloneFlow& flow, std::ostream* out)
{
    *out << flow.name;
}

/// What the four coordinators beside the authorization do alike.
class FlowEndingsTest : public CredentialsTest, public testing::WithParamInterface<StandaloneFlow> {
protected:
    // Makes just the one coordinator under test; the pointers to the others stay null.
    FlowEndingsTest()
    {
        if (GetParam().type == ProcessType::changeEmail)
            drive(makeEmailChange());
        else if (GetParam().type == ProcessType::changePassword)
            drive(makePasswordChange());
        else if (GetParam().type == ProcessType::changePhone)
            drive(makePhoneChange(&m_phoneRoot));
        else
            drive(makeRecovery());
    }

    void answerFirstStepWith(const std::string& step)
    {
        // The answer is scripted first, since submitting the screen sends the request.
        answerNextWithStep(GetParam().firstStepPath, step);
        answerFirstStep();
    }

    void answerFirstStep()
    {
        // A click, since a cancel may have taken the keyboard from the field.
        user.sees(GetParam().firstScreen).typeInto(GetParam().firstField, "123456");
        if (GetParam().type != ProcessType::changePhone) // A code is sent by its last digit.
            user.pressEnter();
    }

    std::function<void()> prepare;
    std::function<void()> show;

private:
    template <class Coordinator>
    void drive(Coordinator& flow)
    {
        // Both functions refer to a coordinator that the base fixture owns, so they must not be
        // called once it has been reset.
        prepare = [&flow] { flow.prepareProcess(); };
        show = [this, &flow] {
            // The phone change starts itself and asks for a confirmation, while the others hand
            // out a controller. The branch not taken is discarded at compile time, so neither kind
            // needs the methods of the other.
            if constexpr (std::is_same_v<Coordinator, ChangePhoneCoordinator>) {
                flow.start();
                user.press("Да, меняем");
            } else {
                present(flow.makeInitialViewController());
            }
        };
    }

    QWidget m_phoneRoot;
};

TEST_P(FlowEndingsTest, AFailedPreparationMayBeRepeatedAndThePreparedProcessIsTheOneShown)
{
    answerNext(GetParam().startPath, 500, "oops");
    prepare();
    EXPECT_EQ(changeHost->next(), "unprepared");
    // The repeated call joins the preparation already under way. With the failed attempt that
    // makes 2 requests, and show adds none.
    prepare();
    prepare();
    EXPECT_EQ(changeHost->next(), "prepared");

    show();
    user.sees(GetParam().firstScreen);
    EXPECT_EQ(requestCount(GetParam().startPath), 2);
    prepare();
    ASSERT_EQ(changeHost->next(), "unprepared");
    EXPECT_THAT(changeHost->error->as<ProcessCoordinatorError>(),
                testing::Pointee(ProcessCoordinatorError::alreadyStarted));
}

TEST_P(FlowEndingsTest, ACancelAndAFailureAreReportedAndLeaveTheFlowOnTheScreen)
{
    show();
    user.sees(GetParam().firstScreen).pressClose();
    EXPECT_EQ(changeHost->next(), "cancelled");

    // The host did nothing on the cancel, so the same screen can still be answered.
    answerFirstStepWith(unknownStep);
    ASSERT_EQ(changeHost->next(), "failed");
    EXPECT_THAT(changeHost->error->as<ProcessCoordinatorError>(),
                testing::Pointee(ProcessCoordinatorError::unsupportedStep));
    user.sees(GetParam().firstScreen).waitUntilIdle();
}

TEST_P(FlowEndingsTest, TheHostMayDestroyTheCoordinatorInsideAReport)
{
    // Resetting an empty pointer and deleting a null one do nothing, so one handler serves every
    // row. It runs inside the report, while the coordinator is still on the call stack.
    changeHost->onReport = [this] {
        emailChange.reset();
        passwordChange.reset();
        phoneChange.reset();
        recovery.reset();
        delete sheet;
    };
    show();
    answerFirstStepWith(unknownStep);
    waitForNoWindow();
    EXPECT_EQ(changeHost->reports, QStringList{"failed"});
}

TEST_P(FlowEndingsTest, AFailureScreenClosesTheFlowSilently)
{
    show();
    answerFirstStepWith(failureStep("FraudSuspected"));
    user.sees("Связь прервалась");
    EXPECT_FALSE(user.canPress("navigationBar.back"));
    user.press("Ок, начнём заново");
    waitForNoWindow();
    EXPECT_TRUE(changeHost->reports.isEmpty());
}

TEST_P(FlowEndingsTest, AnExpiredProcessIsRestarted)
{
    // A lifetime of minus 3600 seconds creates a process that expired an hour ago. The rules are
    // put back before the first step is answered, so the process that replaces it is valid.
    sandbox.setRules({.processLifetime = std::chrono::seconds(-3600)});
    show();
    user.sees(GetParam().firstScreen);
    sandbox.setRules({});
    answerFirstStep();
    user.pressEnter().waitUntil([this] { return requestCount(GetParam().startPath) == 2; });
    user.waitUntilIdle().sees(GetParam().firstScreen);
    // The expiry is noticed before anything is sent: the start path is asked twice, the path of
    // the step not at all.
    EXPECT_EQ(requestCount(GetParam().firstStepPath), 0);
    EXPECT_TRUE(changeHost->reports.isEmpty());
}

const StandaloneFlow standaloneFlows[] = {
    {"Email", ProcessType::changeEmail, "/account/email", "Укажите пароль", "Пароль", "/enter-password"},
    {"Password", ProcessType::changePassword, "/account/password", "Укажите пароль", "Пароль", "/enter-password"},
    {"Phone", ProcessType::changePhone, "/account/phone", "Введите код из смс", "Код", "/confirm-phone"},
    {"Recovery", ProcessType::passwordRecovery, "/password-recovery", "Ваш мобильный", "Телефон (Россия)",
     "/enter-phone"},
};

INSTANTIATE_TEST_SUITE_P(Each, FlowEndingsTest, testing::ValuesIn(standaloneFlows), testing::PrintToStringParamName());

} // namespace
} // namespace quorvex::test
