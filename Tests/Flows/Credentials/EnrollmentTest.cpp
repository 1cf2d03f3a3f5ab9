/*
 * Follows a person who registers: phone, SMS code, password, e-mail and its code, up to the token
 * that the host receives. One test walks the whole way against the sandbox, while the others use
 * openAt to begin at the screen they examine by scripting the first step. Requests are checked by
 * their count and last body, and refusals are scripted one answer at a time. Changes to
 * customization or config are made before the flow is opened that should show them.
 */
#include "Flows/Credentials/CredentialsTest.h"
#include "Support/Ui/PlainSite.h"

#include <QLineEdit>

namespace quorvex::test {
namespace {

class EnrollmentTest : public CredentialsTest {
protected:
    void openAt(const std::string& step)
    {
        // The answer has to be scripted before open, which sends the request that it is meant for.
        answerNextWithStep("/enrollment", step);
        open(AuthorizationProcessType::Enrollment{});
    }

    void enrollUpToEmail()
    {
        user.sees("Ваш мобильный").type("9161234567").press("Отправить смс-код");
        enterSmsCode();
        setPassword();
        user.sees("Укажите вашу почту");
    }

    // The field must name a QLineEdit on the screen, since the cast yields null for any other
    // widget.
    [[nodiscard]] bool isRevealed(const QString& field) const
    {
        return qobject_cast<QLineEdit*>(user.find(field))->echoMode() == QLineEdit::Normal;
    }
};

TEST_F(EnrollmentTest, APersonRegistersRecoversThePasswordAndSignsInWithTheNewOne)
{
    open(AuthorizationProcessType::Enrollment{});
    user.sees("Ваш мобильный").type("9161234567").press("Отправить смс-код");
    enterSmsCode();
    // This password differs from newPassword, so the check after the recovery proves that it was
    // replaced.
    user.sees("условиями Зелванты").type("First-one-1").typeInto("Пароль ещё раз", "First-one-1").press("Дальше");
    user.sees("Для чеков").doesNotSee("Хочу получать новости");
    setEmail("new@example.com");

    // The service chose the uid, so the new account is found through the owner of its token.
    const std::string uid = sandbox.ownerOf(host.waitForToken().toStdString()).value();
    const sandbox::Account created = account(uid.c_str());
    // Ten digits were typed, 9161234567; the +7 comes from the country of the phone screen.
    EXPECT_EQ(created.phone, "+79161234567");
    EXPECT_EQ(created.email, "new@example.com");
    EXPECT_EQ(created.password, "First-one-1");
    EXPECT_EQ(host.result->authorizationProcess, AuthorizationProcess::enrollment);
    EXPECT_TRUE(host.result->userAgreementAccepted);
    EXPECT_FALSE(host.result->emailOffersAccepted || host.result->phoneOffersAccepted);
    // ElementsAre wants exactly these events in this order, so the check stands before the next
    // sign-in, which may add its own.
    EXPECT_THAT(tracker->events, testing::ElementsAre("registration.EnterPhone", "registration.EnterSmsCode",
                                                      "registration.EnterPassword", "registration.EnterEmail",
                                                      "registration.EnterEmailCode"));

    signInUpToPassword(uid.c_str());
    user.press("Не помню пароль");
    recoverPassword("+79161234567");
    user.sees("Готово! Пароль поменяли").press("Войти");
    EXPECT_EQ(host.next(), "recovered");
    EXPECT_EQ(account(uid.c_str()).password, newPassword);

    signInUpToPassword(uid.c_str());
    enterPassword(newPassword);
    EXPECT_EQ(sandbox.ownerOf(host.waitForToken().toStdString()), uid);
    // Signing in to an existing account accepts no agreement, and the earlier acceptance must not
    // be carried over.
    EXPECT_FALSE(host.result->userAgreementAccepted);
}

TEST_F(EnrollmentTest, TheConsentToOffersReachesTheHostUnlessTheProcessWasRestarted)
{
    customization.email = {.checkboxVisible = true, .checkboxTitle = "Пишите мне", .addEmailTitle = "Для писем"};
    open(AuthorizationProcessType::Enrollment{});
    enrollUpToEmail();
    // Typing nothing into the field moves the focus back from the checkbox, because setEmail types
    // without naming a field.
    user.sees("Для писем").toggle("Пишите мне").typeInto("Почта", "");
    setEmail("new@example.com");
    host.waitForToken();
    EXPECT_TRUE(host.result->emailOffersAccepted);

    // The new process signs in to an account that exists, and so asks for no consent.
    openAt(R"("step":"SetEmail","prefilledEmail":"a@b.cd")");
    // The script skips the e-mail code and goes straight to the password, so the process is
    // unfinished when it is restarted, with the consent already given.
    answerNextWithStep("/set-email", R"("step":"SetPassword","isEmailSet":true)");
    user.toggle("Пишите мне").press("Отправить письмо с кодом").sees("условиями сервиса");
    // Must be scripted before the restart, which asks for a process at once. This one succeeds
    // without a single screen.
    answerNextWithStep("/enrollment", R"("step":"EnrollmentSuccess","accessToken":")" + token().toStdString() + '"');
    coordinator->restartThirdPartyAuthorization();
    host.waitForToken();
    EXPECT_FALSE(host.result->emailOffersAccepted || host.result->userAgreementAccepted);
}

TEST_F(EnrollmentTest, APasswordIsSentOnlyIfItIsCorrectAndRepeated)
{
    openAt(R"("step":"SetPassword","isEmailSet":false)");
    const auto hasFocus = [this](const QString& field) { return user.find(field)->hasFocus(); };

    // Seven characters, one short of the minimum of 8. With both fields at fault, the focus stays
    // in the first.
    user.sees("Минимум 8 символов").type("Abcdef1").pressEnter();
    user.sees("соответствующий условиям").sees("Повторите пароль");
    EXPECT_TRUE(hasFocus("password.textView"));
    user.type(" ").sees("недопустимые символы").pressKey(Qt::Key_Backspace).doesNotSee("недопустимые символы");
    // The field holds 7 characters, so the paste makes 257, one over the limit, and a single
    // Backspace brings it to the permitted 256.
    user.paste(QString(250, 'x')).sees("Максимум 256 символов").pressKey(Qt::Key_Backspace).doesNotSee("Максимум");

    // Eight characters just meet the minimum, so the remaining fault is the empty second field,
    // which gets the focus.
    user.clearField().type("Abcdefg1").pressEnter().sees("Повторите пароль");
    EXPECT_TRUE(hasFocus("passwordConfirmation.textView"));
    // The repetition lacks the final 1. The complaint appears on Enter but goes as soon as the
    // texts agree.
    user.type("Abcdefg").pressEnter().sees("Не совпадают").type("1").doesNotSee("Не совпадают");
    // None of the attempts so far has reached the service.
    EXPECT_EQ(requestCount("/set-password"), 0);

    // The refusal arrives with status 200, so it is recognised by its body, whose title is shown
    // as it stands.
    answerNext("/set-password", 200, R"({"error":{"type":"PasswordRequirementsViolated","title":"Слишком прост"}})");
    user.pressEnter().sees("Слишком прост");
    EXPECT_TRUE(user.visibleTexts().contains("Слишком прост"));
    EXPECT_TRUE(hasFocus("password.textView"));
    EXPECT_EQ(lastBody("/set-password")["value"].toString(), "Abcdefg1");
}

TEST_F(EnrollmentTest, OneEyeShowsBothPasswordsAndTheTermsOpenInsideTheSheet)
{
    const PlainSite site;
    openAt(R"("step":"SetPassword","isEmailSet":true)");
    user.press("Показать пароль");
    EXPECT_TRUE(isRevealed("password.textView") && isRevealed("passwordConfirmation.textView"));
    user.press("Скрыть пароль");
    EXPECT_FALSE(isRevealed("password.textView") || isRevealed("passwordConfirmation.textView"));
    // One event for each press, to show and to hide, not one for each field.
    EXPECT_EQ(tracker->events.count("registration.EnterPassword.TapOnEye"), 2);

    user.followLink("условиями сервиса");
    EXPECT_TRUE(site.isAskedFor("/legal"));
    EXPECT_TRUE(desktop.opened.isEmpty());

    customization.userAgreement = {.title = "Без почты", .boundEmailTitle = "С почтой"};
    // With isEmailSet false the title is taken, not boundEmailTitle.
    openAt(R"("step":"SetPassword","isEmailSet":false)");
    user.sees("Без почты");
}

TEST_F(EnrollmentTest, AnEmailIsPrefilledCheckedAndItsRefusalExplained)
{
    openAt(R"("step":"SetEmail","prefilledEmail":"a@b.c")");
    user.sees("a@b.c");
    EXPECT_FALSE(user.canPress("Отправить письмо с кодом"));

    // The host and the service both propose an address here, and the host's is the one sent.
    config.prefilledParameters = {.email = "host@example.com"};
    openAt(R"("step":"SetEmail","prefilledEmail":"service@example.com")");
    answerNext("/set-email", 200, R"({"error":{"type":"EmailAlreadyTaken"}})");
    user.press("Отправить письмо с кодом").sees("Эта почта уже зарегистрирована");
    EXPECT_EQ(lastBody("/set-email")["value"].toString(), "host@example.com");
    user.typeInto("Почта", "x").doesNotSee("Эта почта уже зарегистрирована");

    answerNext("/set-email", 200, tooFrequentResend);
    // The address with the added x survives the alert, so a refusal costs the user no typing.
    user.pressEnter().sees("Подождите до").press("Понятно").sees("host@example.comx");
    answerNext("/set-email", 500, "oops");
    user.pressEnter().sees(genericError);
}

} // namespace
} // namespace quorvex::test
