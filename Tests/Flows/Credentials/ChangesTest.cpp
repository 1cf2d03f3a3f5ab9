/*
 * Walks the e-mail and password changes through their screens, then checks both what the host was
 * told and what the account holds. Each test takes a coordinator from the base fixture, presents
 * its first controller and acts as the user, finding screens by their visible texts. Codes and
 * account data are read from the sandbox, while some answers are scripted just before the press
 * that asks for them. The reports of a coordinator collect in changeHost, so one test can follow
 * several flows in turn.
 */
#include "Flows/Credentials/CredentialsTest.h"

namespace quorvex::test {
namespace {

class ChangesTest : public CredentialsTest {
protected:
    template <class Coordinator>
    void openPastThePassword(Coordinator& change)
    {
        present(change.makeInitialViewController());
        // The password is read from the account at the moment of the call, not from a constant.
        enterPassword(q(account().password));
    }

    void expectToBeLedToSupport()
    {
        user.sees("Напишите нам").press("Написать в поддержку").sees("Напишите нам");
        // Taking the list out with std::exchange leaves it empty, so a second call in the same
        // test compares just its own link.
        EXPECT_EQ(std::exchange(desktop.opened, {}), QList<QUrl>{QUrl("mailto:" + config.supportEmail)});
    }
};

TEST_F(ChangesTest, TheEmailIsChanged)
{
    openPastThePassword(makeEmailChange());
    enterEmailCode();
    setEmail("new@example.com");

    EXPECT_EQ(changeHost->next(), "changed");
    EXPECT_EQ(changeHost->account.email.title, "new@example.com");
    EXPECT_EQ(account().email, "new@example.com");
}

TEST_F(ChangesTest, ThePasswordIsChangedWithoutAnAgreement)
{
    openPastThePassword(makePasswordChange());
    enterSmsCode();
    user.sees("Придумайте пароль").doesNotSee("Нажимая кнопку");
    setPassword();

    EXPECT_EQ(changeHost->next(), "changed");
    EXPECT_EQ(account().password, newPassword);
}

TEST_F(ChangesTest, WithoutAccessToOneChannelTheOtherConfirmsAndWithoutBothSupportHelps)
{
    openPastThePassword(makeEmailChange());
    // An e-mail change starts with the letter and falls back to the phone; the password change
    // below asks in the opposite order, so each refusal leads to the other channel first.
    user.press("Не могу получить письмо").press("У меня нет доступа к телефону");
    expectToBeLedToSupport();

    openPastThePassword(makePasswordChange());
    user.press("У меня нет доступа к телефону").press("Не могу получить письмо");
    expectToBeLedToSupport();
    // Being led to support is no outcome of the flow, so the host hears nothing of it.
    EXPECT_TRUE(changeHost->reports.isEmpty());

    openPastThePassword(makePasswordChange());
    user.press("У меня нет доступа к телефону");
    enterEmailCode();
    setPassword();
    EXPECT_EQ(changeHost->next(), "changed");
    EXPECT_EQ(account().password, newPassword);
}

TEST_F(ChangesTest, AChangeOfPasswordLeavesTheRecoveryToItsHost)
{
    present(makePasswordChange().makeInitialViewController());
    user.press("Не помню пароль");
    EXPECT_EQ(changeHost->next(), "wants recovery");
    user.sees("Укажите пароль").waitUntilIdle();

    // One who did not ask for it is told first.
    answerNextWithStep("/enter-password", failureStep("RequiredPasswordRecovery"));
    // Any text would do here, because the scripted answer decides what follows.
    enterPassword("wrong");
    user.sees("Давайте разберёмся с паролем");
    // Still one report, that of the earlier press: the host is not asked again until the notice
    // has been confirmed.
    EXPECT_EQ(changeHost->reports.size(), 1);
    user.press("Хорошо").sees("Давайте разберёмся с паролем");
    EXPECT_EQ(changeHost->next(), "wants recovery");
}

TEST_F(ChangesTest, AChangeOfEmailRunsTheRecoveryItselfAndOutlastsIt)
{
    present(makeEmailChange().makeInitialViewController());
    // A recovery that fails to start leaves the password screen usable, as the next presses of the
    // same button show.
    answerNextWithStep("/password-recovery", unknownStep);
    user.press("Не помню пароль").sees(genericError).waitUntilIdle();

    user.press("Не помню пароль").sees("Ваш мобильный").pressClose().sees("Укажите пароль");
    user.press("Не помню пароль").sees("Ваш мобильный").pressEscape().sees("Укажите пароль");
    user.press("Не помню пароль");
    recoverPassword(q(account().phone));
    user.press("Войти").sees("Укажите пароль");

    // Exactly one report: the failed start and the two abandoned recoveries add none, and the
    // e-mail change itself is still waiting for a password.
    EXPECT_EQ(changeHost->reports, QStringList{"recovered"});
    EXPECT_EQ(account().password, newPassword);
}

} // namespace
} // namespace quorvex::test
