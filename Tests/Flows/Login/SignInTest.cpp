#include "Api/Errors/ProcessError.h"
#include "Flows/Login/LoginFixture.h"
#include "Support/Ui/FakeDesktop.h"

#include <QLineEdit>

namespace quorvex::test {
namespace {

using SignInTest = LoginFixture;

TEST_F(SignInTest, ByPhoneFromTheKeyboardAlone)
{
    reachPassword();
    EXPECT_FALSE(user.canPress("Дальше"));
    user.type(q(account().password));
    EXPECT_EQ(dynamic_cast<QLineEdit&>(*user.window()->focusWidget()).echoMode(), QLineEdit::Password);
    user.pressEnter();

    const QString token = host.waitForToken();
    EXPECT_EQ(token, q(sandbox.tokenOf(sandbox::uids::plain)));
    EXPECT_EQ(host.result->account->uid, sandbox::uids::plain);
    EXPECT_TRUE(host.result->profiledSessionId);
    EXPECT_FALSE(host.result->userAgreementAccepted);
    EXPECT_EQ(tracker->events, QStringList({"login.EnterPhoneOrEmail", "login.EnterSmsCode", "login.EnterPassword"}));
}

TEST_F(SignInTest, ByEmailEvenIfTheAccountCannotBeRead)
{
    open();
    enterIdentifier(account().email).sees("Проверьте почту: там письмо").sees("код на ivan@example.com");
    EXPECT_FALSE(user.canPress("Дальше"));
    user.paste(q(sandbox.lastCode())).press("Дальше");
    answerNext("/account", 500, "oops");
    enterPassword();

    const QString token = host.waitForToken();
    EXPECT_EQ(token, q(sandbox.tokenOf(sandbox::uids::plain)));
    EXPECT_FALSE(host.result->account);
}

TEST_F(SignInTest, AllOfItTakesOneConnection)
{
    ServerClock::shared().reset();
    sandbox.shiftClock(std::chrono::hours(1));
    reachSmsCode();
    // With no account on the password screen there are no pictures, which have connections of their own.
    answerNextWithStep("/confirm-phone", R"("step":"EnterPassword")");
    answerNextWithStep("/enter-password", successStep());
    enterSmsCode();
    enterPassword();
    ASSERT_EQ(host.next(), "authorized");

    // On a slow machine the request for the time is given up, and its connection with it.
    const bool gotTheTime = QDateTime::currentDateTimeUtc().secsTo(ServerClock::shared().now()) > 60;
    EXPECT_LE(sandbox.connectionCount(), gotTheTime ? 1 : 2);
}

TEST_F(SignInTest, AWrongPasswordIsExplainedUnderTheFieldUntilItEndsTheProcess)
{
    reachPassword();
    const QString twoLeft = ProcessError{ProcessError::InvalidPassword{2}}.message();
    user.type(" wrong").pressEnter().sees(twoLeft).type("!").doesNotSee(twoLeft);
    user.pressEnter().sees(ProcessError{ProcessError::InvalidPassword{1}}.message());
    EXPECT_EQ(lastBody("/enter-password")["value"].toString(), " wrong!");

    user.pressEnter().sees("Вы потратили все попытки");
    EXPECT_FALSE(user.canPress("navigationBar.back"));
}

TEST_F(SignInTest, ASecondPressSendsNothingMore)
{
    reachPassword();
    const auto held = holding("/enter-password", [&] { enterPassword().pressEnter(); });
    user.seesActivity().pressEnter().pressKey(Qt::Key_Left, Qt::AltModifier);
    EXPECT_FALSE(user.canPress("Не помню пароль"));
    sandbox.release(held);

    EXPECT_EQ(host.next(), "authorized");
    EXPECT_EQ(requestCount("/enter-password"), 1);
}

TEST_F(SignInTest, RecoveryIsOfferedUnlessTheHostHidesItAndStartsOnce)
{
    openAt(R"("step":"EnterPassword")");
    holding("/password-recovery", [&] { user.sees(passwordTitle).pressKey(Qt::Key_Tab).pressEnter().pressEnter(); });
    user.seesActivity().pressEnter();
    releaseAndLetAnswersArrive();
    EXPECT_EQ(requestCount("/password-recovery"), 1);

    customization.password.restorePasswordEnabled = false;
    openAt(R"("step":"EnterPassword")");
    user.sees(passwordTitle).doesNotSee("Не помню пароль");
}

TEST_F(SignInTest, ThePasswordScreenNamesItsControlsInTheOrderInWhichTheyCome)
{
    const struct {
        const char* name;
        std::string step;
        bool restorePasswordEnabled;
        QStringList names;
    } cases[] = {
        {"alone", R"("step":"EnterPassword")", true, {"Label.0", "TextControl.1", "Button.2"}},
        {"without recovery", R"("step":"EnterPassword")", false, {"Label.0", "TextControl.1"}},
        {"with an account",
         R"("step":"EnterPassword","account":{"uid":"u","title":"Иван","services":[]})",
         true,
         {"Label.0", "TextControl.1", "ListView.2", "Button.3"}},
    };
    for (const auto& screen : cases) {
        SCOPED_TRACE(screen.name);
        customization.password.restorePasswordEnabled = screen.restorePasswordEnabled;
        openAt(screen.step);
        user.sees(passwordTitle);
        const QString content = "EnterPasswordViewController.ContentView";
        QStringList names;
        for (const QWidget* control : user.find(content)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            names << control->objectName().sliced(content.size() + 1);
        EXPECT_EQ(names, screen.names);
    }
}

TEST_F(SignInTest, TheAccountOnThePasswordScreenShowsTheLogosOfItsServicesThatFitItsRow)
{
    openAt(R"("step":"EnterPassword","account":{"uid":"u","title":"Иван",)" + servicesKey(1000) + "}");
    auto& account = *qobject_cast<QAbstractItemView*>(
        user.sees(passwordTitle).find("EnterPasswordViewController.ContentView.ListView.2"));
    for (const int width : {0, 720}) {
        SCOPED_TRACE(width);
        if (width > 0)
            account.window()->resize(width, account.window()->height());
        int shown = 0;
        user.waitUntil([&] { return (shown = logosInStrip(account, 0)) > 0; },
                       "a strip of the logos that fit its place");
        EXPECT_EQ(serviceLogosAsked(), shown);
    }
}

TEST_F(SignInTest, GoingBackSkipsTheStepsThatCannotBeAnsweredAgain)
{
    reachSmsCode(sandbox::uids::sharedPhoneFirst);
    enterSmsCode().sees("Выберите аккаунт").choose(sandbox::uids::sharedPhoneFirst).sees(passwordTitle);
    user.goBack().choose(sandbox::uids::sharedPhoneSecond).sees(passwordTitle);
    user.pressKey(Qt::Key_Left, Qt::AltModifier).sees("Выберите аккаунт").goBack().sees("Вход");
    EXPECT_FALSE(user.canPress("navigationBar.back"));

    enterIdentifier(account().phone).sees(smsTitle).goBack().sees("Вход").pressClose();
    EXPECT_EQ(host.reports, QStringList{"cancelled"});
}

TEST_F(SignInTest, AStepThatArrivesUnderAnotherScreenClosesItAndKeepsTheWayBack)
{
    open();
    const auto held = holding("/enter-identifier", [&] { enterIdentifier(account().phone); });
    sheet->present(std::make_unique<kit::ViewController>());
    sandbox.release(held);

    user.sees(smsTitle).goBack().sees("Вход");
    EXPECT_TRUE(host.reports.isEmpty());
}

TEST_F(SignInTest, AnExpiredProcessSendsNothingAndStartsAnewOnceTheUserIsTold)
{
    reachSmsCode();
    passTime(std::chrono::minutes(16));
    answerNext("/login", 500, "oops");
    enterSmsCode().sees("Вход в аккаунт немного затянулся").press("Хорошо").sees(genericError).waitUntilIdle();

    user.clearField().type("123456").sees(expiryAlert).pressEscape().sees("Вход").doesNotSee(expiryAlert);
    user.doesNotSee(smsTitle);
    EXPECT_FALSE(user.canPress("navigationBar.back"));
    EXPECT_EQ(requestCount("/confirm-phone"), 0);
    EXPECT_TRUE(host.reports.isEmpty());

    enterIdentifier(account().phone).sees(smsTitle);
}

TEST_F(SignInTest, ARestartThatIsAnsweredWithTheTokenSignsIn)
{
    reachPassword();
    passTime(std::chrono::minutes(16));
    answerNextWithStep("/login", successStep());
    enterPassword().press("Хорошо");
    EXPECT_EQ(host.next(), "authorized");
}

TEST_F(SignInTest, EachWayOutOfAFailureScreenClosesTheFlowAndIsReportedOnce)
{
    const std::pair<const char*, std::function<void()>> waysOut[] = {
        {"FraudSuspected", [&] { user.sees("Связь прервалась").press("Ок, начнём заново"); }},
        {"TemporaryBanned", [&] { user.sees("Подождите до").pressClose(); }},
        {"AccountNotFound", [&] { user.sees("Такого профиля у нас нет").pressEscape(); }},
        {"SomethingNew", [&] { user.sees("Связь прервалась").closeWindow(); }},
    };
    for (const auto& [failure, leave] : waysOut) {
        openAt(failureStep(failure));
        leave();
        user.waitUntil([&] { return !sheet; });
        EXPECT_EQ(std::exchange(host.reports, {}), QStringList{"cancelled"}) << failure;
    }
}

TEST_F(SignInTest, TwoFailuresLeadOnInsteadOfOut)
{
    const FakeDesktop desktop;
    openAt(failureStep("ContactTechnicalSupport"));
    user.press("Написать в поддержку").sees("Напишите нам");
    EXPECT_EQ(desktop.opened, QList{QUrl("mailto:help@zelvanta.example")});

    openAt(failureStep("NotNeedMigration"));
    user.press("Хорошо, пойдёмте").sees("Почта или телефон");
    EXPECT_TRUE(host.reports.isEmpty());
}

TEST_F(SignInTest, TextFromTheServiceIsShownAsItIs)
{
    const std::string text = "<b>R&D</b> %1 %@";
    const std::string named = R"({"uid":"1","services":[],"title":")" + text + "\"}";
    for (const std::string& step : {codeStep("ConfirmPhone", text), codeStep("ConfirmEmail", text),
                                    R"("step":"EnterPassword","account":)" + named,
                                    R"("step":"ChooseAccount","accounts":[)" + named + "," + named + "]"}) {
        openAt(step);
        user.sees(q(text));
    }
}

} // namespace
} // namespace quorvex::test
