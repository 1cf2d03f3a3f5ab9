#include "Flows/Profile/ProfileTest.h"

namespace quorvex::test {
namespace {

class ProfileChangesTest : public ProfileTest {
protected:
    void enterSmsCode() { user.sees("код из смс").type(q(sandbox.lastCode())); }
    void enterEmailCode() { user.sees("код из письма").type(q(sandbox.lastCode())).pressEnter(); }
    void enterPassword() { user.sees("Укажите пароль").type(q(account().password)).pressEnter(); }

    void setEmail(const QString& email)
    {
        user.sees("Укажите вашу почту").type(email).pressEnter();
        enterEmailCode();
    }

    void setPassword(const QString& password)
    {
        user.sees("Придумайте пароль").type(password).typeInto("Пароль ещё раз", password).pressEnter();
    }

    void recoverPassword(const QString& password)
    {
        user.press("Не помню пароль").sees("Ваш мобильный").type("9001234567").pressEnter();
        enterSmsCode();
        enterEmailCode();
        setPassword(password);
    }
};

TEST_F(ProfileChangesTest, ANameIsAddedAndThenChanged)
{
    openProfile(sandbox::uids::withoutEmail);
    user.choose("Добавить имя").sees("Введите имя");
    EXPECT_FALSE(user.canPress("Сохранить"));
    user.type("<").press("Сохранить").sees("Какой-то символ не подходит");
    user.clearField().doesNotSee("Какой-то символ не подходит").type("Олег");
    answerNext("/display-name", 500, "oops");
    user.press("Сохранить").sees(genericErrorText).waitUntilIdle();
    user.pressEnter().sees("Готово. Добавили имя");
    waitForProfile();

    user.choose("Олег").sees("Введите новое имя").pressClose();
    user.choose("Олег").type("Олег Н.").pressEnter().sees("Готово. Сохранили новое имя");
    waitForProfile();
    user.sees("Олег Н.").pressClose();

    EXPECT_EQ(account(sandbox::uids::withoutEmail).displayName, "Олег Н.");
    for (const char* report : {"name changed", "name changed", "closed"})
        EXPECT_EQ(profileHost.next(), report);
    EXPECT_EQ(profileHost.closingAccount.value().displayName.title, "Олег Н.");
    expectEvents({"profile.ChangeNameSuccess", "profile.ChangeNameSuccess"});
}

TEST_F(ProfileChangesTest, AFirstEmailIsAddedWithoutAQuestion)
{
    openProfile(sandbox::uids::withoutEmail);
    user.choose("Добавить почту");
    setEmail("first@example.com");
    user.sees("Готово! Подтвердили почту first@example.com").pressEscape();
    waitForProfile();
    user.sees("first@example.com");
    EXPECT_EQ(profileHost.reports, QStringList{"email added"});
}

TEST_F(ProfileChangesTest, TheEmailIsChanged)
{
    openProfile();
    user.choose("ivan@example.com").sees("Вы хотите перейти к редактированию почты?").press("Да, меняем");
    enterPassword();
    enterEmailCode();
    setEmail("new@example.com");
    user.sees("Готово! Подтвердили почту new@example.com").sees("Используйте её для входа").press("Хорошо");
    waitForProfile();
    user.sees("new@example.com");
    EXPECT_EQ(account().email, "new@example.com");
    EXPECT_EQ(profileHost.reports, QStringList{"email changed"});
}

TEST_F(ProfileChangesTest, ThePhoneIsChanged)
{
    openProfile();
    user.choose("Profile.phone").sees("Изменить телефон?").press("Да, меняем");
    enterSmsCode();
    user.sees("новый номер").type("9007654321").pressEnter();
    enterSmsCode();
    user.sees("Готово! Привязали новый телефон: +79007654321").press("Хорошо");
    waitForProfile();
    user.sees("+79007654321");
    EXPECT_EQ(account().phone, "+79007654321");
    expectEvents({"profile.ChangePhoneSuccess"});
    EXPECT_EQ(profileHost.reports, QStringList{});
}

TEST_F(ProfileChangesTest, AfterAChangedPasswordTheHostClosesTheFlow)
{
    const auto changePassword = [this](const QString& password) {
        openProfile();
        user.choose("Изменить пароль").sees("редактированию пароля?").press("Да, меняем");
        enterPassword();
        enterSmsCode();
        setPassword(password);
        EXPECT_EQ(profileHost.next(), "password changed");
        EXPECT_EQ(q(account().password), password);
        user.sees("Придумайте пароль");
    };
    changePassword("Another123");
    sheet->dismissPresented();
    waitForProfile();

    changePassword("Another456");
    closeProfile();

    // A host that closes nothing leaves nobody stuck.
    changePassword("Another789");
    user.pressClose();
    waitForProfile();
}

TEST_F(ProfileChangesTest, AForgottenPasswordIsRecoveredInPlaceOfItsChange)
{
    for (const bool showsSuccess : {true, false}) {
        const QString password = showsSuccess ? "Another123" : "Another456";
        customization.password.showPasswordRecoverySucess = showsSuccess;
        openProfile();
        user.choose("Изменить пароль").press("Да, меняем");
        recoverPassword(password);
        if (showsSuccess)
            user.sees("Готово! Пароль поменяли").pressEnter();
        EXPECT_EQ(profileHost.next(), "recovered");
        waitForProfile();
        EXPECT_EQ(q(account().password), password);
    }
}

TEST_F(ProfileChangesTest, ARecoveryInsideTheChangeOfEmailLeavesThatRunning)
{
    customization.password.showPasswordRecoverySucess = false;
    openProfile();
    user.choose("Profile.email").press("Да, меняем");
    recoverPassword("Another123");
    EXPECT_EQ(profileHost.next(), "recovered");
    user.sees("Укажите пароль").pressClose();
    waitForProfile();
}

struct ProfileFlow {
    const char* row;
    const char* start;
    const char* firstScreen;
    const char* firstAnswer;
    bool submitsByItself = false;
};

void PrintTo(const ProfileFlow& flow, std::ostream* out)
{
    *out << flow.row;
}

class ProfileFlowEndingsTest : public ProfileTest, public testing::WithParamInterface<ProfileFlow> {};

TEST_P(ProfileFlowEndingsTest, EachLeadsBackToTheProfileAndReleasesTheFlow)
{
    const ProfileFlow& flow = GetParam();
    const auto answer = [&] {
        user.sees(flow.firstScreen).type("123456");
        if (!flow.submitsByItself)
            user.pressEnter();
    };
    const auto start = [&]() -> driver::User& { return user.press("Да, меняем"); };
    const std::pair<const char*, std::function<void()>> endings[] = {
        {"declined", [&] { user.press("Нет, не надо"); }},
        {"close button", [&] { start().sees(flow.firstScreen).pressClose(); }},
        {"Esc", [&] { start().sees(flow.firstScreen).pressEscape(); }},
        {"failure screen",
         [&] {
             answerNextWithStep(flow.start, R"("step":"Failure","error":{"type":"FraudSuspected"})");
             start().press("Ок, начнём заново");
         }},
        {"a later step without a screen",
         [&] {
             answerNextWithStep(flow.firstAnswer, R"("step":"FromTheFuture")");
             start();
             answer();
             user.sees(genericErrorText);
         }},
    };
    openProfile();
    const long holders = tracker.use_count();
    for (const auto& [name, end] : endings) {
        SCOPED_TRACE(name);
        user.choose(flow.row);
        end();
        waitForProfile();
        EXPECT_TRUE(waitUntil([&] { return tracker.use_count() == holders; }));
    }
    EXPECT_EQ(profileHost.reports, QStringList{});
}

TEST_P(ProfileFlowEndingsTest, AFailedPreparationIsShownOnTheProfileAndReleasesTheFlow)
{
    const std::pair<const char*, std::function<void()>> failures[] = {
        {"a first step without a screen", [&] { answerNextWithStep(GetParam().start, R"("step":"FromTheFuture")"); }},
        {"no start", [&] { answerNext(GetParam().start, 500, "oops"); }},
    };
    openProfile();
    const long holders = tracker.use_count();
    for (const auto& [name, fail] : failures) {
        if (GetParam().submitsByItself && std::string_view(name) == "no start")
            continue; // The change of phone is not prepared: its start screen offers to try again.
        SCOPED_TRACE(name);
        fail();
        user.choose(GetParam().row).press("Да, меняем").sees(genericErrorText);
        waitForProfile();
        EXPECT_TRUE(waitUntil([&] { return tracker.use_count() == holders; }));
    }
    EXPECT_EQ(profileHost.reports, QStringList{});
}

INSTANTIATE_TEST_SUITE_P(
    Flows, ProfileFlowEndingsTest,
    testing::Values(ProfileFlow{"Profile.email", "/account/email", "Укажите пароль", "/enter-password"},
                    ProfileFlow{"Profile.phone", "/account/phone", "код из смс", "/confirm-phone", true},
                    ProfileFlow{"Profile.password", "/account/password", "Укажите пароль", "/enter-password"}));

} // namespace
} // namespace quorvex::test
