/*
 * Tests the password recovery both on its own, where it reports to changeHost, and inside a
 * sign-in, where it reports to host and gives the screen back to the sign-in. Most tests script
 * the answer to the phone screen, which makes the recovery succeed or fail there without codes or
 * a new password. The checks concern which reports are sent and when, and which screen is in front
 * afterwards.
 */
#include "Flows/Credentials/CredentialsTest.h"
#include "Support/Ui/PlainSite.h"

#include <QApplication>

namespace quorvex::test {
namespace {

class RecoveryTest : public CredentialsTest {
protected:
    void openRecoveryInsideSignIn()
    {
        signInUpToPassword();
        user.press("Не помню пароль").sees("Ваш мобильный");
    }

    void enterUnknownPhone()
    {
        user.sees("Ваш мобильный").type("+79990000000").pressEnter().sees("Такого телефона у нас нет");
    }
};

TEST_F(RecoveryTest, ItsSuccessIsReportedOnceHoweverItsLastScreenIsLeft)
{
    present(makeRecovery().makeInitialViewController());
    recoverPassword("+7 (900) 123-45-67");
    user.sees("Готово! Пароль поменяли");
    // The phone goes out just as it was typed, brackets and dashes included, and the service still
    // finds the account.
    EXPECT_EQ(lastBody("/enter-phone")["value"].toString(), "+7 (900) 123-45-67");
    EXPECT_EQ(account().password, newPassword);
    // The new password is already set, but the success is reported when the closing screen is
    // left.
    EXPECT_TRUE(changeHost->reports.isEmpty());
    user.pressEscape();
    EXPECT_EQ(changeHost->reports, QStringList{"recovered"});

    openRecoveryInsideSignIn();
    // Success as the answer to the phone leads straight to the closing screen. Any digit will do
    // as the number.
    answerNextWithStep("/enter-phone", R"("step":"Success")");
    user.type("1").pressEnter().sees("Готово! Пароль поменяли").pressEscape().sees("Укажите пароль от аккаунта");
    EXPECT_FALSE(user.isBusy()) << "The sign-in restarts, as after a cancel";

    // Without the closing screen the report is sent as soon as the recovery succeeds, and the
    // sign-in comes back by itself.
    customization.password.showPasswordRecoverySucess = false;
    openRecoveryInsideSignIn();
    answerNextWithStep("/enter-phone", R"("step":"Success")");
    user.type("1").pressEnter().sees("Укажите пароль от аккаунта");
    // One report for each of the two recoveries inside a sign-in; the first of the test went to
    // changeHost.
    EXPECT_EQ(host.reports, (QStringList{"recovered", "recovered"}));
}

TEST_F(RecoveryTest, OnlyOneWithoutAccessToThePhoneIsLedToSupport)
{
    const PlainSite site;
    present(makeRecovery().makeInitialViewController());
    answerNext("/enter-phone", 200, tooFrequentResend);
    user.sees("Ваш мобильный");
    EXPECT_FALSE(user.canPress("Отправить смс-код"));
    user.type("1").pressEnter().sees("Подождите до").press("Понятно");
    // Nothing lies above the sheet once the alert is closed, so asking too often does not lead to
    // support.
    EXPECT_EQ(sheet->presentedViewController(), nullptr);

    user.press("Нет доступа к телефону").sees("Напишите нам").pressClose();
    EXPECT_EQ(sheet->presentedViewController(), nullptr);
    user.press("Нет доступа к телефону").press("Написать в поддержку");
    EXPECT_TRUE(site.isAskedFor("/page?id=536720"));

    // Set before the next coordinator is made, so that its screen is built without the button.
    customization.enterPhone.noAccessButtonHidden = true;
    present(makeRecovery().makeInitialViewController());
    user.sees("Ваш мобильный").doesNotSee("Нет доступа к телефону");
}

TEST_F(RecoveryTest, AnUnknownPhoneOffersANewWalletToOneWhoIsSignedOut)
{
    // One who is already signed in is told of a possible typing error but offered no new wallet.
    present(makeRecovery(/*isAccountAuthorized=*/true).makeInitialViewController());
    enterUnknownPhone();
    user.sees("была опечатка").doesNotSee("Создать кошелёк");

    present(makeRecovery().makeInitialViewController());
    enterUnknownPhone();
    user.press("Создать кошелёк");
    EXPECT_EQ(changeHost->next(), "wants enrollment");
    // The recovery stays on the screen after it has asked for an enrollment, so the host can show
    // progress, errors and notices on it meanwhile.
    recovery->showActivity();
    user.seesActivity();
    recovery->hideActivity();
    recovery->presentErrorWith("Не сейчас");
    user.waitUntilIdle().sees("Не сейчас");
    for (const auto style : {PresentableNotificationStyle::toast, PresentableNotificationStyle::alert}) {
        recovery->present({.message = "Позже", .style = style}, "recovery.notice");
        // In either style the notice can be found by the identifier it was given.
        EXPECT_NE(user.sees("Позже").find("recovery.notice"), nullptr);
    }

    openRecoveryInsideSignIn();
    enterUnknownPhone();
    // Inside a sign-in the enrollment opens at once, without a report to the host, whose one
    // report is the later cancel.
    user.press("Создать кошелёк").sees("Другая страна").pressClose();
    EXPECT_EQ(host.reports, QStringList{"cancelled"});
}

TEST_F(RecoveryTest, ItsCloseButtonEndsTheEditingBeforeTheCancelIsReported)
{
    present(makeRecovery().makeInitialViewController());
    user.sees("Ваш мобильный").type("900");
    QWidget* focusedAtCancel = nullptr;
    // The focus is recorded inside the report, since a look afterwards could not tell which came
    // first. The assertion below makes sure that there was a focus to lose.
    changeHost->onReport = [&] { focusedAtCancel = QApplication::focusWidget(); };
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    user.pressClose();
    EXPECT_EQ(changeHost->next(), "cancelled");
    EXPECT_EQ(focusedAtCancel, nullptr);
}

TEST_F(RecoveryTest, LeavingItRestartsTheSignInAndNeverClosesThat)
{
    openRecoveryInsideSignIn();
    // Closing the recovery does not close the sign-in, which starts over and offers no way back
    // into the recovery.
    user.pressClose().sees("Вход");
    EXPECT_FALSE(user.canPress("navigationBar.back"));

    openRecoveryInsideSignIn();
    user.pressEscape().sees("Вход");

    openRecoveryInsideSignIn();
    answerNextWithStep("/enter-phone", failureStep("FraudSuspected"));
    // Confirming the failure screen also restarts the sign-in, and from there a recovery can be
    // opened again.
    user.type("1").pressEnter().press("Ок, начнём заново").sees("Укажите пароль от аккаунта");
    user.press("Не помню пароль").sees("Ваш мобильный");
    EXPECT_TRUE(host.reports.isEmpty());
}

TEST_F(RecoveryTest, ItsErrorsAndThoseOfTheRestartShowOnTheScreenInFront)
{
    struct Case {
        const char* name;
        std::function<void()> provoke;
        const char* screenInFront;
    };
    // Leaving a recovery makes the sign-in ask /login again, so the failure is scripted once the
    // recovery is open and before it is left.
    const auto failingRestart = [this] {
        user.press("Не помню пароль").sees("Ваш мобильный");
        answerNext("/login", 500, "oops");
    };
    const Case cases[] = {
        {"no start",
         [this] {
             answerNext("/password-recovery", 500, "oops");
             user.press("Не помню пароль");
         },
         "Укажите пароль"},
        {"no first screen",
         [this] {
             answerNextWithStep("/password-recovery", unknownStep);
             user.press("Не помню пароль");
         },
         "Укажите пароль"},
        {"no next screen",
         [this] {
             answerNextWithStep("/enter-phone", unknownStep);
             user.press("Не помню пароль").sees("Ваш мобильный").type("1").pressEnter();
         },
         "Ваш мобильный"},
        {"no restart after close",
         [&] {
             failingRestart();
             user.pressClose();
         },
         "Ваш мобильный"},
        {"no restart after Esc",
         [&] {
             failingRestart();
             user.pressEscape();
         },
         "Укажите пароль"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // Every case begins with a fresh sign-in, so a failed restart does not carry over into the
        // next.
        signInUpToPassword();
        each.provoke();
        user.sees(genericError).sees(each.screenInFront).waitUntilIdle();
    }
    EXPECT_TRUE(host.reports.isEmpty());
}

} // namespace
} // namespace quorvex::test
