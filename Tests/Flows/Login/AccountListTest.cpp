/*
 * Tests the list of accounts from its grouping to its rows, pictures and choices. The grouping is
 * checked without a screen, through `outline`. The other tests reach the list by a sign-in, by a
 * scripted process step, or by presenting the module directly where they need a certain kind of
 * process. Request counts then tell what the list fetched or sent.
 */
#include "Flows/Login/LoginFixture.h"
#include "Modules/AccountList/AccountListGroups.h"
#include "Modules/AccountList/AccountListModule.h"
#include "Platform/Async/Overloaded.h"

#include <Quorvex/Ui/NavigationController.h>

namespace quorvex::test {
namespace {

constexpr char listTitle[] = "Выберите аккаунт";

/// As in "Активные: a b | Нужно обновить: c"; a star marks a subtitle.
QString outline(const std::vector<AccountGroup>& groups)
{
    QStringList sections;
    for (const AccountGroup& group : groups) {
        // A group without a title leaves a bare colon, so ": create" is an untitled group with one
        // row.
        QString text = group.title + ':';
        for (const AccountListItemType& item : group.items) {
            text += match(
                item,
                [](const AccountViewModel& row) -> QString {
                    return ' ' + row.account.uid + (row.subtitle.isEmpty() ? "" : "*");
                },
                [](CreateAccountItem) { return QString(" create"); },
                [](CorporateBankingItem) { return QString(" notice"); });
        }
        sections << text;
    }
    return sections.join(" | ");
}

// The last argument decides about an account that must migrate: with `false` it is left out, with
// `true` it is kept, under its own header at login and in its place in a recovery.
TEST(AccountGroupsTest, FollowTheKindOfProcess)
{
    const Service banking{Origin::corporateBanking};
    const UnauthorizedAccount plain{.uid = "plain", .services = {Service{}}};
    const UnauthorizedAccount old{.uid = "old", .migrationRequired = true};
    const UnauthorizedAccount firm{.uid = "firm", .services = {banking}};
    const UnauthorizedAccount twice{.uid = "twice", .services = {banking, banking}};

    EXPECT_EQ(outline(makeGroups({old, plain, firm}, ProcessType::login, true)),
              "Активные: plain firm | Нужно обновить: old");
    EXPECT_EQ(outline(makeGroups({old, plain}, ProcessType::enrollment, false)), ": create | Активные: plain");
    // With `old` left out, a corporate account stands alone and a notice goes above it. Among
    // other accounts, as below, it bears a subtitle instead, and `twice` with its two services
    // gets none.
    EXPECT_EQ(outline(makeGroups({firm, old}, ProcessType::passwordRecovery, false)), ": notice | : firm");
    EXPECT_EQ(outline(makeGroups({firm, old, twice, plain}, ProcessType::passwordRecovery, true)),
              ": firm* old twice plain");
}

class AccountListTest : public LoginFixture {
protected:
    /// Accounts "0", "1" and so on, each with a logo of its own, which the service does not have.
    std::string accountsKey(int count, const std::string& moreKeys = {})
    {
        std::string accounts;
        for (int i = 0; i < count; ++i) {
            const std::string uid = std::to_string(i);
            // `moreKeys` lands right before "logoUrl", so it must end in a comma if it is given. A
            // count of 2 yields the uids "0" and "1".
            accounts += (i ? "," : "") + (R"({"uid":")" + uid) + R"(","title":"Account )" + uid + R"(","services":[],)"
                        + moreKeys + R"("logoUrl":"https://)" + sandbox.host() + "/" + uid + R"(/logo"})";
        }
        // A bare key without outer braces, the form in which a step is put into a process.
        return R"("accounts":[)" + accounts + "]";
    }
};

TEST_F(AccountListTest, AnAccountIsChosenFromTheKeyboard)
{
    reachSmsCode(sandbox::uids::sharedPhoneFirst);
    // End moves to the last row, which holds the second of the two accounts with this phone.
    enterSmsCode().sees(listTitle).pressKey(Qt::Key_Down).pressKey(Qt::Key_End).pressEnter();
    enterPassword();
    ASSERT_EQ(host.next(), "authorized");
    EXPECT_EQ(host.result->account->uid, sandbox::uids::sharedPhoneSecond);
    EXPECT_TRUE(tracker->events.contains("login.ChoiceAccount"));
}

TEST_F(AccountListTest, OnlyRowsThatComeIntoViewAskForPicturesAndOnlyFailedOnesAgain)
{
    openAt(R"("step":"ChooseAccount",)" + accountsKey(1000));
    // The slash before the uid keeps "/10/logo" from counting as the logo of "0".
    user.sees(listTitle).waitUntil([&] { return requestCount("/0/logo") > 0; }, "the first logo");
    user.pressKey(Qt::Key_Down)
        .pressKey(Qt::Key_End)
        .waitUntil([&] { return requestCount("/999/logo") > 0; }, "the last logo");
    // Both ends of the list have been in view by now, so fetching for all rows passed over would
    // have made about 1000 requests.
    EXPECT_LT(requestCount("/logo"), 30);

    const int attempts = requestCount("/0/logo");
    user.waitUntil([&] {
        // The keys are pressed anew at each check, because a row asks again when it comes back
        // into view, and one trip may come before the failure has arrived.
        user.pressKey(Qt::Key_End).pressKey(Qt::Key_Home);
        return requestCount("/0/logo") > attempts;
    });
}

TEST_F(AccountListTest, ARowOfThousandsOfServicesFetchesOnlyTheLogosThatFitItsWidth)
{
    openAt(R"("step":"ChooseAccount","accounts":[{"uid":"many","title":"Many",)" + servicesKey(10'000)
           + R"(},{"uid":"none","title":"None","services":[]}])");
    auto& list = *qobject_cast<QAbstractItemView*>(user.sees(listTitle).find("AccountList.screen.main"));

    qsizetype mostAsked = 0;
    // 0 keeps the width at which the list opened. The last width is narrower than the two before
    // it, to show that shrinking fetches nothing.
    for (const int width : {0, 560, 720, 330}) {
        SCOPED_TRACE(width);
        if (width > 0)
            list.window()->resize(width, list.window()->height());
        int shown = 0;
        // The account's row follows its section's header.
        user.waitUntil([&] { return (shown = logosInStrip(list, 1)) > 0; }, "a strip of the logos that fit its place");
        // Those of a narrower strip have been fetched already.
        mostAsked = std::max<qsizetype>(mostAsked, shown);
        // The total follows the widest strip so far: if strips held 8, 12 and then 5 logos, the
        // totals would be 8, 12 and 12.
        EXPECT_EQ(serviceLogosAsked(), mostAsked);
    }
}

TEST_F(AccountListTest, ARegistrationGoesOnOrBecomesASignIn)
{
    answerNextWithStep("/enrollment", R"("step":"SuggestAccount",)" + accountsKey(1));
    open(AuthorizationProcessType::Enrollment{});
    user.sees(listTitle);
    answerNext("/suggest-account/continue", 500, "oops");
    user.choose("Создать новый аккаунт").sees(genericError).waitUntilIdle();
    // A failure is shown and not retried by itself, and the list stays usable for the choice
    // below.
    EXPECT_EQ(requestCount("/suggest-account/continue"), 1);

    answerNextWithStep("/login", R"("step":"EnterPassword")");
    user.choose("Account 0").sees(passwordTitle);
    // The sign-in that replaces the registration still names where it came from.
    EXPECT_EQ(lastBody("/login")["type"].toString(), "Enrollment");
    EXPECT_EQ(lastBody("/login")["uid"].toString(), "0");
}

TEST_F(AccountListTest, AnAccountThatMustMigrateStartsThatOnlyWhenConfirmed)
{
    config.dvOauthClientId = "client";
    openAt(R"("step":"ChooseAccount",)" + accountsKey(2, R"("migrationRequired":true,)"));
    // Closing the explanation must send nothing; the single request counted below belongs to the
    // second account.
    user.choose("Account 0").sees("Пора перейти в Zelvanta").pressClose();
    answerNextWithStep("/migration", codeStep("ConfirmPhone", "me"));
    user.choose("Account 1").press("Понятно, к делу!").sees(smsTitle);

    EXPECT_EQ(requestCount("/migration"), 1);
    EXPECT_EQ(lastBody("/migration")["type"].toString(), "Login");
    EXPECT_EQ(lastBody("/migration")["uid"].toString(), "1");
    EXPECT_TRUE(tracker->events.contains("migration.WhyMigrateScreen referer=authorization"));
}

TEST_F(AccountListTest, ARecoveryCannotMigrateAndSaysSo)
{
    // With a client id present, the refusal can come from the kind of process alone.
    config.dvOauthClientId = "client";
    // The step expires a day from now, so no expiry alert gets in the way.
    const StepContext step{{config, {}, ServerTimeProviderFactory::makeProvider(config)},
                           {ProcessType::passwordRecovery, "id"},
                           QDateTime::currentDateTimeUtc().addDays(1)};
    present(AccountListAssembly::makeModule({step, {{"1", "Old", {}, true}}}, nullptr).view);
    user.choose("Old").press("Понятно, к делу!").sees(genericError).waitUntilIdle();
    EXPECT_EQ(requestCount("/migration"), 0);
}

TEST_F(AccountListTest, OnlyAccountsStandUnderAHeaderEvenAnUntitledOne)
{
    const UnauthorizedAccount plain{.uid = "1", .title = "Иван"};
    const UnauthorizedAccount firm{.uid = "2", .title = "ООО", .services = {Service{Origin::corporateBanking}}};
    const struct {
        ProcessType processType;
        std::vector<UnauthorizedAccount> accounts;
        QString rows; ///< Rows that cannot be pressed in brackets, with the first line of their text.
    } cases[] = {
        {ProcessType::passwordRecovery, {plain}, "[] Иван"},
        {ProcessType::passwordRecovery, {firm}, "[РКО] [] ООО"},
        {ProcessType::enrollment, {plain}, "Создать новый аккаунт [Активные] Иван"},
    };
    for (const auto& list : cases) {
        const StepContext step{{config, {}, ServerTimeProviderFactory::makeProvider(config)},
                               {list.processType, "id"},
                               QDateTime::currentDateTimeUtc().addDays(1)};
        present(AccountListAssembly::makeModule({step, list.accounts}, nullptr).view);
        // Reads the model and not the screen, since a header without text shows nothing to look
        // for.
        const QAbstractItemModel& model =
            *qobject_cast<QAbstractItemView*>(user.sees(listTitle).find("AccountList.screen.main"))->model();
        QStringList rows;
        for (int row = 0; row < model.rowCount(); ++row) {
            const QModelIndex index = model.index(row, 0);
            const QString text = index.data().toString().section('\n', 0, 0);
            // Headers and notices are disabled rows. "[РКО] [] ООО" is thus a notice, an untitled
            // header and an account; the notice has no header of its own, and neither has the row
            // that creates an account.
            rows << (index.flags().testFlag(Qt::ItemIsEnabled) ? text : '[' + text + ']');
        }
        EXPECT_EQ(rows.join(' '), list.rows);
    }
}

TEST_F(AccountListTest, AnExpiredListShowsOneAlertAtATimeAndNeverAnIndicatorAlone)
{
    // The process has expired before it arrives, so the alert comes up without any action.
    answerNext("/login", 200,
               R"({"process":{"id":"old","expireAt":"2000-01-01T00:00:00Z","addToBackStack":true,)"
               R"("step":"ChooseAccount",)"
                   + accountsKey(5) + "}}");
    open();
    user.sees(expiryAlert);
    // Equal when the alert is the one thing presented over the sheet; a second alert on top of it
    // would be the topmost instead.
    EXPECT_EQ(sheet->presentedViewController(), sheet->topmostViewController());

    sheet->dismissPresented(); // As the flow does when a step arrives.
    // A choice in the expired list brings the alert back, and accepting it leads to the first
    // screen.
    user.choose("Account 0").sees(expiryAlert).press("Хорошо").sees("Почта или телефон");
    // All five accounts have logos, yet none was asked for.
    EXPECT_EQ(requestCount("/logo"), 0);
}

} // namespace
} // namespace quorvex::test
