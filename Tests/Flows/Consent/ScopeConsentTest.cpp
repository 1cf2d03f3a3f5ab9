/*
 * Checks the consent step of the sign-in and migration flows: what is sent on allowing and
 * refusing, how long lists of rights are laid out, and what happens on failure, expiry and
 * destruction. A test either walks the whole sign-in with reachConsent(), or scripts the flow's
 * first answer with openAtConsent() to choose the keys of the process. From there it acts as the
 * user, and holds or fails requests to reach the states in between.
 */
#include "Flows/HoldingFixture.h"
#include "Platform/Kit/ListView.h"

#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>

namespace quorvex::test {
namespace {

class ScopeConsentTest : public HoldingFixture {
protected:
    static constexpr char acquire[] = "/acquire-authorization";

    void reachConsent()
    {
        // Set before the flow opens, since the walk below counts on a consent after the password.
        sandbox.setRules({.asksConsent = true});
        open();
        user.sees("Вход").type(q(account().phone)).press("Дальше");
        // Since C++17 the object of a call is evaluated before its arguments, so lastCode() is
        // read only after the code screen has appeared.
        user.sees("Введите код из смс").type(q(sandbox.lastCode()));
        user.sees("Укажите пароль от аккаунта").type(q(account().password)).press("Дальше");
        user.sees("Разрешите доступ к данным");
    }

    /// Opens a flow whose process, of the kind at `path`, starts at a consent with these keys.
    void openAtConsent(const AuthorizationProcessType& type, const std::string& path, const std::string& keys)
    {
        // The keys are pasted in raw after a comma, and the process is closed behind them. They
        // must therefore be at least one complete JSON member, with no comma at either end.
        answerNext(path, 200,
                   R"({"process":{"id":"scripted","addToBackStack":false,"step":"AcquireAuthorization",)" + keys
                       + "}}");
        open(type);
        user.sees("Разрешите доступ к данным");
    }

    /// The list of rights, and the area that scrolls the screen.
    std::pair<kit::ListView*, QScrollArea*> linesInArea() const
    {
        auto* lines = sheet->findChild<kit::ListView*>();
        QScrollArea* area = nullptr;
        // Climbs from the list to the nearest QScrollArea around it. Without a list the walk never
        // starts, and both pointers stay null.
        for (QWidget* ancestor = lines ? lines->parentWidget() : nullptr; ancestor && !area;
             ancestor = ancestor->parentWidget())
            area = qobject_cast<QScrollArea*>(ancestor);
        return {lines, area};
    }
};

TEST_F(ScopeConsentTest, AllowingSignsInWithOneRequest)
{
    reachConsent();
    EXPECT_EQ(requestCount(acquire), 0);

    const auto held = holding(acquire, [&] { user.press("Разрешить"); });
    user.seesActivity().pressEnter();
    EXPECT_FALSE(user.canPress("Разрешить"));
    EXPECT_FALSE(user.canPress("Запретить"));
    sandbox.release(held);

    const QString token = host.waitForToken();
    EXPECT_EQ(token, q(sandbox.tokenOf(sandbox::uids::plain)));
    EXPECT_EQ(requestCount(acquire), 1);
}

TEST_F(ScopeConsentTest, TheAlertAllowsUnderTheIndicatorAndAFailureLeavesTheChoiceOpen)
{
    reachConsent();
    answerNext(acquire, 500, "oops");
    // Enter allows here and uses up the scripted 500, which makes it the first of the two requests
    // counted at the end.
    user.pressEnter().sees("Ой! Что-то пошло не так").waitUntilIdle();

    const auto held =
        holding(acquire, [&] { user.press("Запретить").sees("Доступ нужен для входа").press("Разрешить"); });
    user.seesActivity().pressEnter();
    sandbox.release(held);

    EXPECT_EQ(host.next(), "authorized");
    EXPECT_EQ(requestCount(acquire), 2);
}

TEST_F(ScopeConsentTest, OnlyAConfirmedRefusalStartsAnew)
{
    reachConsent();
    // Neither Enter nor Esc on the alert may count as a refusal: the consent comes back idle, and
    // "/login" has been requested only by the opening.
    user.press("Запретить").sees("Доступ нужен для входа").pressEnter().pressEscape();
    user.sees("Разрешите доступ к данным");
    EXPECT_FALSE(user.isBusy());
    EXPECT_EQ(requestCount("/login"), 1);

    answerNext("/login", 500, "oops");
    user.press("Запретить").sees("отправим вас к началу").press("Запретить");
    user.sees("Ой! Что-то пошло не так").waitUntilIdle().sees("Разрешите доступ к данным");

    user.press("Запретить").sees("отправим вас к началу").press("Запретить").sees("Почта или телефон").waitUntilIdle();
    EXPECT_FALSE(user.canPress("navigationBar.back"));
    // One request from opening the flow, one from the refusal that met the 500, and one from the
    // refusal that went through.
    EXPECT_EQ(requestCount("/login"), 3);
    EXPECT_EQ(requestCount(acquire), 0);
    EXPECT_THAT(host.reports, testing::IsEmpty());
}

TEST_F(ScopeConsentTest, AMigrationListsTheRightsAsTheyCameAndStaysAMigration)
{
    config.dvOauthClientId = q(sandbox.addresses().drumveldClientId);
    openAtConsent(AuthorizationProcessType::Migration{}, "/migration", R"("expireAt":"2999-01-01T00:00:00Z",
        "applicationInfo":{"title":"<b>%@ & %1</b>","scopes":[
            {"id":"first","titles":["b %@","<i>a"]},{"id":"silent","titles":[]},{"id":"last","titles":["c"]}]})");
    // The scope without titles adds no line, so three scopes give 2 + 0 + 1 lines. Markup and
    // format specifiers are shown as they came.
    EXPECT_THAT(user.visibleTexts().filter(QRegularExpression("^(Приложение|—)")),
                testing::ElementsAre("Приложение <b>%@ & %1</b> запрашивает доступ:", "— b %@", "— <i>a", "— c"));

    // Allowing goes to the migration's own path, which carries the process id "scripted" from
    // openAtConsent().
    holding("/migration/scripted/acquire-authorization", [&] { user.press("Разрешить"); });
    sandbox.clearScripts();
    // A refusal starts again at "/migration"; falling back to "/login" would turn the flow into a
    // sign-in.
    holding("/migration", [&] { user.press("Запретить").sees("Доступ нужен для входа").press("Запретить"); });
    EXPECT_EQ(requestCount("/login"), 0);
}

TEST_F(ScopeConsentTest, OfThousandsOfRightsOnlyThoseInSightAreLaidOutAndTheLastCanBeScrolledTo)
{
    constexpr int count = 20'000;
    std::string scopes;
    for (int i = 0; i < count; ++i)
        scopes += (i ? R"(,{"id":"s)" : R"({"id":"s)") + std::to_string(i) + R"(","titles":["право )"
                  + std::to_string(i) + R"("]})";
    // The counter runs on across tests, so only the difference from here means anything.
    const qint64 before = kit::layoutsMade();
    openAtConsent(AuthorizationProcessType::Login{}, "/login",
                  R"("expireAt":"2999-01-01T00:00:00Z","applicationInfo":{"title":"App","scopes":[)" + scopes + "]}");
    user.waitUntilIdle();
    // Far fewer than the rights: a screenful of rows, at the few widths that the sheet takes while it opens.
    EXPECT_LT(kit::layoutsMade() - before, 200);

    const auto [lines, area] = linesInArea();
    ASSERT_NE(lines, nullptr);
    ASSERT_NE(area, nullptr);
    // The rows that come into view take their true heights, which moves the end: scroll until it stays.
    for (int round = 0; round < 5; ++round) {
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
        user.waitUntilIdle();
    }
    // Rows count from 0, so the last of 20,000 rights is row 19,999, and its text carries the same
    // number.
    const QModelIndex last = lines->model()->index(count - 1, 0);
    EXPECT_EQ(last.data().toString(), "— право 19999");
    // The outer area does the scrolling and clips the list, so the visible region, and not the
    // viewport's own rectangle, tells what is in sight.
    EXPECT_TRUE(lines->viewport()->visibleRegion().boundingRect().contains(lines->visualRect(last)));
    EXPECT_LT(kit::layoutsMade() - before, 400);
}

TEST_F(ScopeConsentTest, ARightReadInTheMiddleOfALongListStaysInSightAsTheWidthChanges)
{
    std::string words;
    // Stops at 286 times 7 characters, 2002 in all, of which each right takes 2000. Such a text
    // wraps, so the height of a row depends on the width.
    while (words.size() < 2000)
        words += "rights ";
    std::string scopes;
    for (int i = 0; i < 1000; ++i)
        scopes += (i ? R"(,{"id":"s)" : R"({"id":"s)") + std::to_string(i) + R"(","titles":[")" + std::to_string(i)
                  + ' ' + words.substr(0, 2000) + R"("]})";
    openAtConsent(AuthorizationProcessType::Login{}, "/login",
                  R"("expireAt":"2999-01-01T00:00:00Z","applicationInfo":{"title":"App","scopes":[)" + scopes + "]}");
    const auto [lines, area] = linesInArea();
    ASSERT_NE(area, nullptr);
    // The row at the top left corner of the part in sight, or -1 if no row is there.
    const auto rowAtTop = [lines = lines] {
        return lines->indexAt(lines->viewport()->visibleRegion().boundingRect().topLeft()).row();
    };
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum() / 2);
    user.waitUntilIdle();
    const int read = rowAtTop();
    // Rules out -1, and makes sure that many rows lie above, whose guessed heights could move this
    // one.
    ASSERT_GT(read, 100);

    // The rows above are only guessed at each new width, and the screen keeps its scroll by pixels: without care, a
    // row hundreds away would come into sight.
    QWidget* window = sheet->window();
    // Both widths are worked out before the first resize, so the second round returns to the
    // original width.
    for (const int width : {window->width() + 120, window->width()}) {
        window->resize(width, window->height());
        user.waitUntilIdle();
        EXPECT_EQ(rowAtTop(), read) << "at " << width;
    }
}

TEST_F(ScopeConsentTest, AnExpiredProcessIsRestartedInsteadOfAllowed)
{
    // The expiry lies in the past, so the press that allows must end in the message about starting
    // again, with no request sent.
    openAtConsent(AuthorizationProcessType::Login{}, "/login", R"("expireAt":"2001-01-01T00:00:00Z",
        "applicationInfo":{"title":"App","scopes":[{"id":"a","titles":["a"]}]})");
    user.press("Запретить").sees("Доступ нужен для входа").press("Разрешить");
    // Esc at the message leads to the start as well, and not back to the expired consent.
    user.sees("Нужно начать заново").pressEscape().sees("Почта или телефон").waitUntilIdle();
    EXPECT_EQ(requestCount(acquire), 0);
}

TEST_F(ScopeConsentTest, TheFlowMayBeDestroyedWithTheRequestInFlightOrInsideItsOutcome)
{
    const auto destroyFlow = [this] {
        destroySheet();
        coordinator.reset();
    };
    reachConsent();
    holding(acquire, [&] { user.press("Разрешить"); });
    destroyFlow();
    releaseAndLetAnswersArrive();
    EXPECT_THAT(host.reports, testing::IsEmpty());

    reachConsent();
    // The same destruction now runs inside the report, while the flow is still calling its host.
    host.onReport = destroyFlow;
    user.press("Разрешить");
    EXPECT_EQ(host.next(), "authorized");
}

} // namespace
} // namespace quorvex::test
