/*
 * Runs the phone change over two kinds of root, a library screen and a plain widget, and checks
 * what it reports and that only the root is left on screen afterwards. startAndConfirm() passes
 * the opening question; the test then enters codes, cancels, or meets a scripted step. The
 * lifetime test stands apart, with a root that it can destroy.
 */
#include "Flows/Credentials/CredentialsTest.h"

namespace quorvex::test {
namespace {

/// The parameter says whether the flow runs over a screen of the library, or else over a plain widget of the host.
class ChangePhoneTest : public CredentialsTest, public testing::WithParamInterface<bool> {
protected:
    ChangePhoneTest()
    {
        if (GetParam())
            present(std::make_unique<kit::ViewController>());
        else
            hostWindow.show();
        makePhoneChange(root());
    }

    QWidget* root() { return GetParam() ? sheet.data() : &hostWindow; }

    void startAndConfirm()
    {
        phoneChange->start();
        user.sees("Изменить телефон?").press("Да, меняем");
    }

    void expectOnlyTheRoot()
    {
        user.waitUntil([this] { return user.window() == root()->window(); }, "the root's window");
        // With a plain widget there is no sheet to ask; with a library screen, nothing may remain
        // presented over it.
        EXPECT_TRUE(!sheet || !sheet->presentedViewController());
    }

    QWidget hostWindow;
};

TEST_P(ChangePhoneTest, ThePhoneIsChanged)
{
    startAndConfirm();
    enterSmsCode();
    // The country supplies +375 and only the rest is typed, which gives +375291234567 below.
    user.sees("Теперь - новый номер").press("Другая страна").choose("Беларусь +375").type("291234567").pressEnter();
    enterSmsCode();

    EXPECT_EQ(changeHost->next(), "changed");
    EXPECT_EQ(account().phone, "+375291234567");
    EXPECT_TRUE(tracker->events.isEmpty());
    // The host closes nothing on "changed", so the test has to dismiss the flow itself.
    phoneChange->dismiss();
    expectOnlyTheRoot();
}

TEST_P(ChangePhoneTest, DecliningAndDismissingAreCancels)
{
    phoneChange->start();
    user.press("Нет, не надо");
    expectOnlyTheRoot();
    phoneChange->start();
    user.sees("Изменить телефон?").pressEscape();
    expectOnlyTheRoot();
    EXPECT_EQ(requestCount("/account/phone"), 0);

    startAndConfirm();
    user.sees("Введите код из смс").pressEscape();
    expectOnlyTheRoot();

    // A coordinator runs one flow.
    startAndConfirm();
    expectOnlyTheRoot();
    // Two refused questions and one Esc at the code make three; the fourth start adds no report.
    EXPECT_EQ(changeHost->reports, QStringList(3, "cancelled"));
}

TEST_P(ChangePhoneTest, AFirstStepWithoutAScreenIsAFailure)
{
    answerNextWithStep("/account/phone", unknownStep);
    phoneChange->prepareProcess();
    // The preparation succeeds even with an unknown step; the failure comes only once the user has
    // confirmed.
    EXPECT_EQ(changeHost->next(), "prepared");
    startAndConfirm();
    EXPECT_EQ(changeHost->next(), "failed");
    expectOnlyTheRoot();
}

INSTANTIATE_TEST_SUITE_P(Over, ChangePhoneTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "LibraryScreen" : "PlainWidget"; });

using ChangePhoneLifetimeTest = CredentialsTest;

TEST_F(ChangePhoneLifetimeTest, ItsOwnSheetClosesWithTheCoordinatorAndNeedsTheRoot)
{
    auto root = std::make_unique<QWidget>();
    makePhoneChange(root.get()).start();
    changeHost->onReport = [this] { phoneChange.reset(); };
    user.press("Да, меняем").sees("Введите код из смс").pressClose();
    waitForNoWindow();

    makePhoneChange(root.get());
    // With its root gone, start() opens no window and reports nothing: the one "cancelled" is from
    // the first coordinator.
    root.reset();
    phoneChange->start();
    EXPECT_EQ(user.window(), nullptr);
    EXPECT_EQ(changeHost->reports, QStringList{"cancelled"});
}

} // namespace
} // namespace quorvex::test
