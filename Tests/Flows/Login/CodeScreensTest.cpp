#include "Flows/Login/LoginFixture.h"
#include "Modules/ConfirmData/ResendCountdown.h"
#include "Modules/ConfirmEmail/ConfirmEmailModule.h"
#include "Modules/ConfirmPhone/ConfirmPhoneModule.h"

namespace quorvex::test {
namespace {

using namespace std::chrono_literals;

using CodeScreensTest = LoginFixture;

constexpr char resendTitle[] = "Отправить ещё раз";

TEST(ResendCountdownTest, ShowsMinutesAndSeconds)
{
    EXPECT_EQ(formatRemainingTime(1ms), "00:01");
    EXPECT_EQ(formatRemainingTime(65s), "01:05");
    EXPECT_EQ(formatRemainingTime(1h), "60:00");
}

TEST_F(CodeScreensTest, AWrongCodeIsClearedAndAPastedOneIsSentOnce)
{
    reachSmsCode();
    user.type("000000").sees("Осталось попыток 2").type("1").doesNotSee("Осталось попыток");
    const auto held = holding("/confirm-phone", [&] { user.paste(q("Код: " + sandbox.lastCode())); });
    user.pressKey(Qt::Key_Backspace).pressKey(Qt::Key_V, Qt::ControlModifier);
    sandbox.release(held);

    user.sees(passwordTitle);
    EXPECT_EQ(requestCount("/confirm-phone"), 2);
}

TEST_F(CodeScreensTest, TheCountdownFollowsTheServicesClockAndAResendRestartsIt)
{
    sandbox.setRules({.resendDelay = 10min - 1s});
    passTime(-3h);
    reachSmsCode();
    user.sees("Запросить ещё раз через 09:");
    passTime(5min);
    user.sees("Запросить ещё раз через 04:");
    passTime(5min + 1s);
    user.press(resendTitle).sees("Запросить ещё раз через 09:");
    enterSmsCode().sees(passwordTitle);
}

TEST_F(CodeScreensTest, WithoutAttemptsOnlyANewCodeHelps)
{
    for (const auto& [step, path] : {std::pair{"ConfirmPhone", "/confirm-phone"}, {"ConfirmEmail", "/confirm-email"}}) {
        openAt(codeStep(step, "first"));
        answerNext(path, 200, R"({"error":{"type":"InvalidCode","attemptsLeft":0}})");
        user.sees("код на first").type("111111").pressEnter().sees("Попытки кончились");
        user.type("222222").pressEnter().sees("Попытки кончились");

        answerNextWithStep("/resend", codeStep(step, "second"));
        answerNextWithStep(path, R"("step":"EnterPassword")");
        user.press(resendTitle).sees("код на second").doesNotSee("Попытки кончились");
        user.type("333333").pressEnter().sees(passwordTitle);
        EXPECT_THAT(lastRequest(path).body, testing::HasSubstr("\"333333\""));
        EXPECT_EQ(requestCount(path), 2);
    }
}

TEST_F(CodeScreensTest, ARefusedResendKeepsAnSmsCodeAndClearsAnEmailCode)
{
    answerNext("/resend", 500, "oops", 2);
    openAt(codeStep("ConfirmPhone", "me"));
    user.sees(smsTitle).type("123").press(resendTitle).sees(genericError).sees("123");
    openAt(codeStep("ConfirmEmail", "me"));
    user.sees("код на me").type("123").press(resendTitle).sees(genericError).doesNotSee("123");
}

TEST_F(CodeScreensTest, AResendBringsItsOwnLengthProcessAndExpiry)
{
    sandbox.setRules({.resendDelay = -5s});
    reachSmsCode();
    answerNextWithStep("/resend", codeStep("ConfirmPhone", "me", 7));
    user.press(resendTitle).sees("код на me");
    passTime(1h);

    user.paste("12345678").waitUntilIdle();
    holding("/scripted/confirm-phone", [&] { user.clearField().type("765432199"); });
    EXPECT_THAT(lastRequest("/confirm-phone").body, testing::HasSubstr("\"7654321\""));
    EXPECT_EQ(requestCount("/confirm-phone"), 1);
}

TEST_F(CodeScreensTest, ALengthThatNoCodeHasIsAnErrorWhichAResendMends)
{
    for (const int length : {0, -4}) {
        openAt(codeStep("ConfirmPhone", "first", length));
        answerNextWithStep("/resend", codeStep("ConfirmPhone", "second", 4));
        answerNextWithStep("/confirm-phone", R"("step":"EnterPassword")");
        user.sees(genericError).press(resendTitle).sees("код на second").type("1234").sees(passwordTitle);
    }
}

TEST_F(CodeScreensTest, TheHelpReturnsToTheCodeOrLeadsToSupport)
{
    reachSmsCode();
    user.press("Подсказка").sees("Почему смс не приходит?").pressEscape();
    enterSmsCode().sees(passwordTitle);

    openAt(codeStep("ConfirmEmail", "me"));
    user.press("Подсказка").sees("Почему письмо не приходит?").press("Написать в поддержку");
    user.doesNotSee("Почему письмо не приходит?").doesNotSee("код на me").pressEscape().sees("код на me");

    customization.confirmPhone.infoButtonHidden = true;
    reachSmsCode();
    EXPECT_FALSE(user.canPress("Подсказка"));
    EXPECT_TRUE(host.reports.isEmpty());
}

struct CountingOutput final : ProcessModuleOutput {
    void processModuleDidReceive(ProcessModuleInput&, const Process&) override { ++processes; }
    void expirableProcessValidatorDidRequireRestartProcess(ExpirableProcessValidatorInput&, ProcessType) override {}

    int processes = 0;
};

TEST_F(CodeScreensTest, EachKindOfProcessHasItsOwnWayOutEventAndResend)
{
    struct Case {
        ProcessType type;
        bool isSms;
        QString wayOut;
        QStringList events;
        bool resendsInPlace = true;
    };
    const QString noPhone = "У меня нет доступа к телефону";
    const QString noLetter = "Не могу получить письмо";
    const Case cases[] = {
        {ProcessType::enrollment, true, {}, {"registration.EnterSmsCode"}},
        {ProcessType::migration, true, {}, {"migration.EnterSmsCode"}},
        {ProcessType::passwordRecovery, true},
        {ProcessType::changeEmail, true, noPhone},
        {ProcessType::changePassword, true, noPhone, {}, false},
        {ProcessType::changePhone, true, {}, {}, false},
        {ProcessType::login, false},
        {ProcessType::enrollment, false, {}, {"registration.EnterEmailCode"}},
        {ProcessType::migration, false, {}, {"migration.EnterEmailCode"}},
        {ProcessType::passwordRecovery, false},
        {ProcessType::changeEmail, false, noLetter},
        {ProcessType::changePassword, false, noLetter, {}, false},
    };
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const Dependencies dependencies{config, {}, ServerTimeProviderFactory::makeProvider(config), {}, {}, "token"};
    for (const Case& kind : cases) {
        SCOPED_TRACE(&kind - cases);
        CountingOutput output;
        const StepContext step{dependencies, {kind.type, "id"}, now.addDays(1)};
        present(kind.isSms ? ConfirmPhoneAssembly::makeModule({step, "first", 6, now.addDays(-1)}, &output).view
                           : ConfirmEmailAssembly::makeModule({step, "first", true, now.addDays(-1)}, &output).view);
        const std::string again = codeStep(kind.isSms ? "ConfirmPhone" : "ConfirmEmail", "second");
        answerNextWithStep("/resend", again);
        user.press(resendTitle).waitUntilIdle().sees(kind.resendsInPlace ? "second" : "first");
        EXPECT_EQ(std::exchange(output.processes, 0), kind.resendsInPlace ? 0 : 1);
        EXPECT_EQ(std::exchange(tracker->events, {}), kind.events);

        EXPECT_EQ(user.canPress(noPhone) || user.canPress(noLetter), !kind.wayOut.isEmpty());
        if (!kind.wayOut.isEmpty()) {
            answerNextWithStep("/forgot", again);
            user.press(kind.wayOut).waitUntil([&] { return output.processes == 1; });
        }
    }
}

} // namespace
} // namespace quorvex::test
