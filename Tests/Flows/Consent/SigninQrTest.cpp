/*
 * Plays the device that has scanned another device's sign-in code, and checks the screen that
 * confirms or declines it, including expiry, failures and presses during a request. scan() creates
 * a process in the sandbox and opens the screen for it; the tests then compare the host's report
 * with the state that the sandbox holds. Since the screen is gone after each report, a loop can
 * simply scan again in its next round.
 */
#include "Flows/Consent/ConsentHosts.h"
#include "Flows/HoldingFixture.h"

#include <Quorvex/Ui/SigninQr.h>

#include <QLabel>

namespace quorvex::test {
namespace {

using sandbox::QrState;

/// Its host destroys the screen inside every report.
class SigninQrTest : public HoldingFixture {
protected:
    SigninQrTest()
    {
        scanner.onReport = [this] { destroySheet(); };
    }

    void scan()
    {
        processId = sandbox.createQrSignIn();
        const QString token = q(sandbox.issueToken(sandbox::uids::plain));
        // The texts are read from the fixture here, so a test that wants others must change them
        // before it scans.
        present(SigninQrAssembly::makeModule({config, texts, token, q(processId)}, &scanner));
    }

    // The rule decides what the user sees: "ProcessExpired" leads to the screen for an expired
    // code, "InvalidStep" to the general failure.
    void refuseNext(const std::string& suffix, const std::string& rule)
    {
        answerNext(suffix, 400, R"({"error":{"type":"RuleViolation","rule":")" + rule + R"("}})");
    }

    /// Scans, and goes on until the request that ends in `suffix` is sent.
    void scanUpTo(const std::string& suffix)
    {
        scan();
        // "/check" is sent by the opening itself, so there is nothing to press for it.
        if (suffix != "/check")
            user.press(suffix == "/accept" ? "Подтвердить вход" : "Отменить");
    }

    static constexpr const char* requests[] = {"/check", "/accept", "/decline"};

    SigninQrModuleInputData::Customization texts = SigninQrModuleInputData::Customization::walletDefault();
    std::string processId;
    SigninQrHost scanner;
};

TEST_F(SigninQrTest, ConfirmingSignsTheOtherDeviceInWhicheverWayTheUserThenLeaves)
{
    const std::function<void()> ways[] = {[&] { user.press("Славно"); }, [&] { user.pressEnter(); },
                                          [&] { user.pressClose(); }, [&] { user.pressEscape(); },
                                          [&] { user.closeWindow(); }};
    for (const auto& leave : ways) {
        scan();
        user.sees("Хотите войти в Zelvanta?");
        EXPECT_EQ(sandbox.qrState(processId), QrState::Pending);
        user.press("Подтвердить вход").sees("Подтверждение сработало").doesNotSee("Отменить");
        // The server has accepted already, but the host hears of it only when the user leaves this
        // screen.
        EXPECT_EQ(sandbox.qrState(processId), QrState::Accepted);
        leave();
        EXPECT_EQ(scanner.next(), "accepted");
    }
    EXPECT_EQ(scanner.reports.size(), std::ssize(ways));
    EXPECT_THAT(tracker->events, testing::IsEmpty());
}

TEST_F(SigninQrTest, CancellingDeclinesAndOnlyItsButtonReportsSo)
{
    scanUpTo("/decline");
    user.sees("Всё отменили").doesNotSee("Подтвердить вход").press("Сканировать ещё раз");
    EXPECT_EQ(scanner.next(), "declined");
    EXPECT_EQ(sandbox.qrState(processId), QrState::Declined);

    scanUpTo("/decline");
    // Leaving the same screen by Esc reports a mere close, although the process has been declined.
    user.sees("Всё отменили").pressEscape();
    EXPECT_EQ(scanner.next(), "closed");
}

TEST_F(SigninQrTest, AnExpiredCodeReadsAsDeclinedUnlessTheHostHasTextsForIt)
{
    scan();
    user.sees("Хотите войти");
    // The clock moves after the check has passed, so it is the request sent by Enter that finds
    // the process expired.
    sandbox.shiftClock(std::chrono::hours(1));
    user.pressEnter().sees("Всё отменили").press("Сканировать ещё раз");
    // The report says "expired" even where the screen, for want of texts, reads as declined.
    EXPECT_EQ(scanner.next(), "expired");

    texts.expired = {.buttonText = "Заново", .title = "Код устарел", .text = "Покажите новый"};
    for (const char* request : requests) {
        SCOPED_TRACE(request);
        // Scripted before the scan, because "/check" leaves as soon as the screen opens.
        refuseNext(request, "ProcessExpired");
        scanUpTo(request);
        user.sees("Код устарел").sees("Покажите новый").press("Заново");
        EXPECT_EQ(scanner.next(), "expired");
    }
}

TEST_F(SigninQrTest, AnyOtherFailureOffersANewCheck)
{
    for (const char* request : requests) {
        SCOPED_TRACE(request);
        refuseNext(request, "InvalidStep");
        scanUpTo(request);
        user.sees("Не сработало").doesNotSee("Подтвердить вход").doesNotSee("Отменить");

        answerNext("/check", 500, "oops");
        // The failure text looks the same before and after the press, so only a higher count shows
        // that a new check was sent.
        const int checks = requestCount("/check");
        user.pressEnter().waitUntil([&] { return requestCount("/check") > checks; });
        user.sees("Не сработало").doesNotSee("Ой!").press("Сканировать ещё раз").sees("Хотите войти").pressClose();
        EXPECT_EQ(scanner.next(), "closed");
        // The scripted refusals left the process itself untouched.
        EXPECT_EQ(sandbox.qrState(processId), QrState::Pending);
    }
}

TEST_F(SigninQrTest, TheDeviceLineIsPlainTextAndTheHostsTextIsNoFormat)
{
    // The first %@ takes the address, place and application, in this order however they came. A
    // missing key is left out, while an empty value keeps its place, as in "ip, , app". A second
    // %@ and other specifiers stay as they are.
    const struct {
        const char* pattern;
        const char* settings;
        const char* shown;
    } cases[] = {
        {"С %@", R"({"ipAddress":"ip"})", "С ip"},
        {"С %@", R"({"application":"app","geolocation":"place","ipAddress":"ip"})", "С ip, place, app"},
        {"С %@", R"({"ipAddress":"ip","geolocation":"","application":"app"})", "С ip, , app"},
        {"%@", R"({"ipAddress":"<b>ip</b>","application":"&amp; %@ %1"})", "<b>ip</b>, &amp; %@ %1"},
        {"100%% %s %n %1 %@ %@", R"({"ipAddress":"ip"})", "100%% %s %n %1 ip %@"},
        {"Без адреса", R"({"ipAddress":"ip"})", "Без адреса"},
    };
    for (const auto& each : cases) {
        texts.initialText = each.pattern;
        answerNext("/check", 200, each.settings);
        scan();
        EXPECT_THAT(user.sees("Хотите войти").visibleTexts(), testing::Contains(QString(each.shown)));
        // A rich-text label would return the same text(), so the format has to be checked as well.
        for (const QLabel* label : sheet->findChildren<QLabel*>())
            EXPECT_EQ(label->textFormat(), Qt::PlainText);
    }
}

TEST_F(SigninQrTest, ARequestInFlightTakesNoSecondPressAndMayOutliveTheScreen)
{
    for (const char* request : requests) {
        SCOPED_TRACE(request);
        // Starts the count afresh, so that each round can expect exactly one request despite the
        // extra Enter.
        sandbox.clearRequests();
        holding(request, [&] { scanUpTo(request); });
        user.seesActivity().doesNotSee("Хотите войти").pressEnter().pressClose();
        releaseAndLetAnswersArrive();
        EXPECT_EQ(requestCount(request), 1);
    }
    EXPECT_THAT(scanner.reports, testing::ElementsAre("closed", "closed", "closed"));
}

} // namespace
} // namespace quorvex::test
