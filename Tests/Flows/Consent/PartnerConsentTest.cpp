/*
 * Drives the partner consent screen as a user would, against the sandbox server, and checks what
 * reaches the host and the server. A test opens the screen with openConsent(), presses buttons by
 * their Russian captions, then reads the host's reports or the recorded requests. A scripted
 * answer has to be in place before the opening or the press that sends its request.
 */
#include "Flows/Consent/ConsentHosts.h"
#include "Flows/HoldingFixture.h"
#include "Platform/Async/PromiseOf.h"
#include "Platform/Kit/AvatarView.h"

#include <Quorvex/AppDataTransferMediator.h>
#include <Quorvex/Ui/ConfirmAuxScope.h>

#include <QJsonArray>

namespace quorvex::test {
namespace {

class PartnerConsentTest : public HoldingFixture {
protected:
    static constexpr char issue[] = "/aux-authorization";

    void openConsent(const char* uid = sandbox::uids::plain)
    {
        // Kept in the fixture so that a test can compare it with the token that the partner
        // receives.
        userToken = q(sandbox.issueToken(uid));
        present(
            ConfirmAuxScopeAssembly::makeModule({config, userToken, "partner", {"account-info", "wallet"}}, &partner));
    }

    // The first press only raises the alert; the second, on the alert's button with the same
    // caption, is the refusal.
    void forbid() { user.press("Запретить").sees("Запретить доступ к данным?").press("Запретить"); }

    // Rights are recognised by the dash that starts their lines, so no other text on the screen
    // may contain it.
    [[nodiscard]] QStringList listedRights() const { return user.visibleTexts().filter("— "); }

    /// What the avatar looks like.
    [[nodiscard]] QImage avatar() const
    {
        for (QWidget* widget : sheet->findChildren<QWidget*>()) {
            if (dynamic_cast<kit::AvatarView*>(widget))
                return widget->grab().toImage();
        }
        return {};
    }

    QString userToken;
    PartnerConsentHost partner;
};

TEST_F(PartnerConsentTest, ThePartnerGetsItsOwnTokenForTheRightsThatWereShown)
{
    answerNext("/issue-info", 200, R"({"title":"<b>%@</b>","scopes":[
        {"id":"z","titles":["one","two"]},{"id":"a","titles":["three"]}]})");
    openConsent();
    user.sees("Для оплаты приложению <b>%@</b> нужен доступ").sees(q(account().displayName));
    EXPECT_THAT(listedRights(), testing::ElementsAre("— one", "— two", "— three"));
    EXPECT_EQ(lastBody("/issue-info")["scopes"], QJsonArray({"account-info", "wallet"}));

    user.press("Разрешить");
    ASSERT_EQ(partner.next(), "allowed");
    // The ids come from the answer, "z" then "a", and not from the "account-info" and "wallet"
    // that the host asked for.
    EXPECT_EQ(lastBody(issue)["scopes"], QJsonArray({"z", "a"}));
    EXPECT_EQ(lastBody(issue)["clientId"].toString(), "partner");
    EXPECT_TRUE(user.isBusy());
    // Enter while the request is running must not send another: the count below stays at 1.
    user.pressEnter();

    const auto transfer = AppDataTransferMediatorFactory::makeMediator(config);
    // The host gets a cryptogram instead of a token, and needs the mediator to turn it back into
    // one.
    const QString token =
        valueOf(promiseOf<QString>(*transfer, &AppDataTransferMediator::decryptData, partner.cryptogram));
    EXPECT_EQ(sandbox.ownerOf(token.toStdString()), sandbox::uids::plain);
    EXPECT_NE(token, userToken);
    EXPECT_FALSE(partner.cryptogram.contains(token));
    EXPECT_EQ(requestCount(issue), 1);
    EXPECT_THAT(tracker->events, testing::IsEmpty());
}

TEST_F(PartnerConsentTest, AFailedLoadOffersOnlyAReloadWhichListsEachRightOnce)
{
    for (const char* failing : {"/issue-info", "/account"}) {
        SCOPED_TRACE(failing);
        answerNext(failing, 500, "oops");
        openConsent(sandbox::uids::withoutEmail);
        user.sees("Не сработало. Пожалуйста, попробуйте снова").waitUntilIdle();
        EXPECT_FALSE(user.canPress("Разрешить"));

        user.press("Попробовать ещё раз").sees("Ваше имя").waitUntilIdle();
        // Where only "/account" failed, the rights may have arrived already; a reload that
        // appended them again would show more than three.
        EXPECT_EQ(listedRights().size(), 3);
        EXPECT_TRUE(user.canPress("Разрешить"));
    }
}

TEST_F(PartnerConsentTest, AFailureAnywhereOnTheWayToTheCryptogramLeavesTheChoiceOpen)
{
    for (const char* failing : {issue, "/session-ticket", "/session-ticket/verify"}) {
        SCOPED_TRACE(failing);
        openConsent();
        // Scripted after the opening, so that the failure meets the requests that follow the
        // press.
        answerNext(failing, 500, "oops");
        user.press("Разрешить").sees("Ой! Что-то пошло не так").waitUntilIdle();
        user.pressEnter();
        // Only the retry may report. A report for the failure itself would push the total after
        // the loop above 3.
        EXPECT_EQ(partner.next(), "allowed");
    }
    EXPECT_EQ(partner.reports.size(), 3);
}

TEST_F(PartnerConsentTest, TheAlertChoosesNothingOnEscAndAllowsUnderTheIndicator)
{
    openConsent();
    user.press("Запретить").sees("Без доступа заплатить").pressEscape().sees("Нужен доступ к вашим данным");

    // With the request held, the screen can be examined while busy: neither Enter nor a refusal
    // may get through before the release.
    const auto held = holding(issue, [&] { user.press("Запретить").sees("Без доступа заплатить").press("Разрешить"); });
    user.seesActivity().pressEnter();
    EXPECT_FALSE(user.canPress("Запретить"));
    sandbox.release(held);

    EXPECT_EQ(partner.next(), "allowed");
    EXPECT_EQ(requestCount(issue), 1);
}

TEST_F(PartnerConsentTest, EachWayOutIsReportedOnceAndTheHostMayDestroyTheScreenInsideIt)
{
    const std::pair<QString, std::function<void()>> ways[] = {
        {"allowed", [&] { user.press("Разрешить"); }}, {"forbidden", [&] { forbid(); }},
        {"closed", [&] { user.pressClose(); }},        {"closed", [&] { user.pressEscape(); }},
        {"closed", [&] { user.closeWindow(); }},
    };
    // Runs inside the report, so the screen is destroyed while its own call to the host is still
    // on the stack.
    partner.onReport = [this] { destroySheet(); };
    for (const auto& [report, leave] : ways) {
        openConsent();
        user.sees("Видеть баланс кошелька");
        leave();
        EXPECT_EQ(partner.next(), report);
    }
    EXPECT_EQ(partner.reports.size(), std::ssize(ways));
    // Only the first of the five ways allows, hence a single request in total.
    EXPECT_EQ(requestCount(issue), 1);
}

TEST_F(PartnerConsentTest, TheScreenLeavesItsDismissalToTheHost)
{
    openConsent();
    forbid();
    // This host does nothing on "forbidden", so the screen is still there to be closed, and
    // closing it adds a second report.
    user.pressClose().sees("Нужен доступ к вашим данным");
    EXPECT_THAT(partner.reports, testing::ElementsAre("forbidden", "closed"));
}

TEST_F(PartnerConsentTest, ClosingWithARequestInFlightIsTheOnlyOutcome)
{
    const auto allow = [&] {
        openConsent();
        user.press("Разрешить");
    };
    // The first two requests are sent by the opening, the other three follow the press that
    // allows.
    const std::pair<const char*, std::function<void()>> moments[] = {
        {"/issue-info", [&] { openConsent(); }},
        {"/account", [&] { openConsent(); }},
        {issue, allow},
        {"/session-ticket", allow},
        {"/session-ticket/verify", allow},
    };
    partner.onReport = [this] { destroySheet(); };
    for (const auto& [request, action] : moments) {
        holding(request, action);
        user.seesActivity().pressClose();
        // The answers arrive when the screen is already gone. None may add a report, so five
        // moments leave exactly five times "closed".
        releaseAndLetAnswersArrive();
    }
    EXPECT_EQ(partner.reports, QStringList(std::ssize(moments), "closed"));
}

TEST_F(PartnerConsentTest, TheAvatarFollowsWithoutHoldingUpTheConsent)
{
    // Only the picture is held back, so a screen that becomes idle shows that the consent does not
    // wait for it.
    const auto held = holding("/avatar-1001.png", [&] { openConsent(); });
    user.waitUntilIdle();
    EXPECT_TRUE(user.canPress("Разрешить"));

    // Taken while the picture is still held; a later difference from it means that the picture has
    // arrived.
    const QImage letter = avatar();
    sandbox.release(held);
    user.waitUntil([&] { return avatar() != letter; }, "the picture");
}

} // namespace
} // namespace quorvex::test
