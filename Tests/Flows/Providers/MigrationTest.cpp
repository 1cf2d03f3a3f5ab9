/*
 * Takes an account through migration: a token from Drumveld's page or from the host comes first,
 * then the phone, the email and the password, and at the end the token's owner is checked. The
 * helpers follow that order, and keepSuggestionsAndFinish() expects the phone screen to be next.
 * Other tests break off on the way to check retries, expiry, repeated redirects and the ways out
 * to sign-in and registration. Scripted answers are queued just before the action that uses them.
 */
#include "Flows/Providers/ProviderFixture.h"

namespace quorvex::test {
namespace {

class MigrationTest : public ProviderFixture {
protected:
    static constexpr char tokenPath[] = "/set-drumveld-token";
    static constexpr char pageTitle[] = "Вход в Drumveld";

    void openPage()
    {
        open(Start::Migration{});
        user.seesInPage(pageTitle);
    }

    // Starts at the given step without the page. The answer has to be queued before open(), which
    // makes the request that takes it.
    void openAt(const std::string& step)
    {
        answerNextWithStep("/migration", step);
        open(Start::Migration{});
    }

    [[nodiscard]] QString finishPage(const QString& state)
    {
        const sandbox::Addresses& at = sandbox.addresses();
        return q("https://" + at.drumveldRedirectPrefix + at.drumveldClientId + '.' + at.drumveldHost
                 + "/auth/finish#access_token=" + sandbox.drumveldToken() + "&state=")
               + state;
    }

    void keepSuggestionsAndFinish()
    {
        user.sees("Выберите телефон").sees("+79004444444").press("Дальше");
        enterSmsCode();
        user.sees("Выберите почту").sees("pavel@example.com").press("Дальше");
        enterEmailCode();
        finish();
    }

    // Expects the password screen. The result is read after waitForToken(), and the token's owner
    // shows that the existing account was migrated and no new one made.
    void finish()
    {
        setPassword();
        EXPECT_EQ(sandbox.ownerOf(host.waitForToken().toStdString()), sandbox::uids::needsMigration);
        EXPECT_EQ(host.result->authorizationProcess, AuthorizationProcess::migration);
        EXPECT_TRUE(host.result->userAgreementAccepted);
    }
};

TEST_F(MigrationTest, APersonMigratesThroughDrumveldsPageAndNoSecretIsLogged)
{
    LogRecorder log;
    config.loggingEnabled = true;
    openPage();
    user.pressInPage("migrate");
    keepSuggestionsAndFinish();

    EXPECT_THAT(tracker->events,
                testing::ElementsAre("migration.AfterDrumveldLogin type=redirectInMigration", "migration.ChoicePhone",
                                     "migration.EnterSmsCode", "migration.ChoiceEmail", "migration.EnterEmailCode",
                                     "migration.EnterPassword"));
    expectLoggedWithout(log, tokenPath, {host.result->token, lastBody(tokenPath)["value"].toString(), newPassword});
}

TEST_F(MigrationTest, AnAccountFromTheListMigratesToo)
{
    open();
    user.sees("Вход").type("+79004444444").pressEnter();
    enterSmsCode();
    user.sees("Выберите аккаунт").choose("Павел Волков").press("Понятно, к делу!").pressInPage("migrate");
    keepSuggestionsAndFinish();
}

TEST_F(MigrationTest, TheHostsTokenSparesThePageAndContactsMayBeTyped)
{
    // Without suggestions the steps have nothing to offer, so the phone and the email are typed.
    sandbox.setRules({.suggestsContacts = false});
    open(Start::Migration{q(sandbox.drumveldToken())});
    user.sees("Добавьте телефон").type("9161234567").pressEnter();
    enterSmsCode();
    setEmail("new@example.com");
    finish();
    EXPECT_EQ(account(sandbox::uids::needsMigration).email, "new@example.com");
}

TEST_F(MigrationTest, ARefusedTokenOfTheHostLeadsToThePage)
{
    open(Start::Migration{"stale"});
    user.pressInPage("migrate").sees("Выберите телефон");
    // One request with the host's refused token and one with the token from the page.
    EXPECT_EQ(requestCount(tokenPath), 2);
}

TEST_F(MigrationTest, WithoutAClientIdTheHostIsToldOfAFailure)
{
    config.dvOauthClientId.reset();
    open(Start::Migration{});
    EXPECT_EQ(host.next(), "failed");
    EXPECT_EQ(*host.error->as<ProcessCoordinatorError>(), ProcessCoordinatorError::internal);
}

TEST_F(MigrationTest, ARetryHasANewStateAndTheOldAnswerIsIgnored)
{
    openPage();
    const QString first = pageQuery().queryItemValue("state");
    // Fails the sending of the first token, so that the retry has to open the page again.
    answerNext(tokenPath, 500, "oops");
    user.pressInPage("migrate").sees(genericError).press("Повторить").seesInPage(pageTitle);
    const QString second = pageQuery().queryItemValue("state");
    EXPECT_NE(second, first);

    // The finish address with the first state loads, but the count stays at 1, the failed request,
    // and the screen does not become busy.
    redirectPageTo(finishPage(first));
    user.seesInPage("Вход выполнен");
    EXPECT_EQ(requestCount(tokenPath), 1);
    EXPECT_FALSE(user.isBusy());

    // The page goes to the finish address twice, the second time while the token is being sent.
    const auto held = sandbox.script({.pathSuffix = tokenPath, .hold = true});
    // The page is already at the finish address, so the new one differs in its fragment alone: the
    // document is not reloaded and the inner timer survives. That timer changes the fragment once
    // more, with the state still valid, and its fetch tells the test that both changes were made.
    user.evaluateInPage("setTimeout(() => { location.href = '" + finishPage(second)
                        + "'; setTimeout(() => { location.hash += '&again'; fetch('/again') }) })");
    // The token request is still held when the second address comes, so it is the sending in
    // progress that must keep a duplicate from going out.
    user.waitUntil([&] { return sandbox.wasReached(held) && requestCount("/again") == 1; }, "both addresses");
    sandbox.release(held);
    user.sees("Выберите телефон");
    // The failed request of the first try and one for the second state; the repeated address added
    // none.
    EXPECT_EQ(requestCount(tokenPath), 2);
}

TEST_F(MigrationTest, ThePageLoadsAnewOnlyWhenItsScreenIsShownAgain)
{
    // The step is put on the back stack because goBack() below has to return to it, and the far
    // expiry keeps the process alive meanwhile.
    answerNext("/migration", 200,
               R"({"process":{"id":"p","expireAt":"2999-01-01T00:00:00Z","addToBackStack":true,
                   "step":"SetDrumveldToken"}})");
    openPage();
    // The mark lives in the loaded document and would be lost on a reload; the cookie lives in the
    // browser's storage and would be lost if that were cleared.
    user.evaluateInPage("window.mark = 'kept'; document.cookie = 'who=me; max-age=999'");
    // Covering the screen with another one, or going to another application, does not count as
    // showing it again.
    sheet->present(std::make_unique<kit::ViewController>());
    user.pressEscape();
    leaveAndReturn();
    EXPECT_EQ(user.evaluateInPage("window.mark + ' ' + document.cookie").toString(), "kept who=me");

    answerNextWithStep(tokenPath, R"("step":"SetEmail","inputType":{"raw":{}})");
    // The press had taken the page away from its start, so the title coming back means that it was
    // loaded anew.
    user.pressInPage("migrate").sees("Укажите вашу почту").goBack().seesInPage(pageTitle);

    openPage();
    EXPECT_EQ(user.evaluateInPage("'[' + document.cookie + ']'").toString(), "[]");
}

TEST_F(MigrationTest, AnExpiredProcessIsRestartedAndGetsNoToken)
{
    // A negative lifetime makes the process expired from the moment it is issued. The rules are
    // restored before the press, so that the process started in its place is a live one.
    sandbox.setRules({.processLifetime = std::chrono::seconds(-60)});
    openPage();
    sandbox.setRules({});
    user.pressInPage("migrate").sees("Нужно начать заново");
    // Expiry is noticed before the sending, so the token never leaves for a process that cannot
    // use it.
    EXPECT_EQ(requestCount(tokenPath), 0);
    user.pressEnter().seesInPage(pageTitle).pressInPage("migrate").sees("Выберите телефон");
}

TEST_F(MigrationTest, AnotherSuggestionCanBePicked)
{
    // Starts by closing the quotes around the step's name: with "SetPhone" the whole reads
    // "step":"SetPhone","inputType":{...}.
    const std::string suggestions =
        R"(","inputType":{"suggestion":{"items":[{"id":"1","title":"first"},{"id":"2","title":"second"}]}})";
    for (const auto& [step, path] : {std::pair{"SetPhone", "/set-phone"}, {"SetEmail", "/set-email"}}) {
        openAt(R"("step":")" + (step + suggestions));
        // The second item is in sight just while the list is open, and closing the list keeps the
        // first one chosen.
        user.sees("выбранн").choose("first").sees("second").pressClose().doesNotSee("second");
        user.choose("first").choose("second").doesNotSee("first");

        // Neither a refusal for haste nor a server error resets the choice: the second item is
        // still shown after the one, and its id is sent again before the other.
        answerNext(path, 200, tooFrequentResend);
        user.press("Дальше").sees("Подождите до").press("Понятно").sees("second");
        answerNext(path, 500, "oops");
        user.press("Дальше").sees(genericError).waitUntilIdle();
        EXPECT_EQ(lastBody(path), (QJsonObject{{"type", "Suggestion"}, {"id", "2"}}));
    }
}

TEST_F(MigrationTest, WhoHasMigratedAlreadyGoesOnToSignIn)
{
    openPage();
    // Makes the first press fail, to show that the button works again afterwards.
    answerNext("/login", 500, "oops");
    user.pressInPage("migrated").sees("Осталось войти").press("Хорошо, пойдёмте").sees(genericError);
    user.press("Хорошо, пойдёмте").sees("Вход");
    // The migration is over for this person, so sign-in offers no way back to it.
    EXPECT_FALSE(user.canPress("navigationBar.back"));
    // A screen tells of itself once it has been shown, which may be just after it is seen.
    EXPECT_TRUE(waitUntil([&] { return tracker->events.size() >= 2; }));
    EXPECT_THAT(tracker->events,
                testing::ElementsAre("migration.AfterDrumveldLogin type=alreadyMigrated", "login.EnterPhoneOrEmail"));
    EXPECT_TRUE(host.reports.isEmpty());
}

TEST_F(MigrationTest, WhoHasNoProfileIsOfferedHelpAndARegistration)
{
    config.supportPhone = "+7 (800) 000-00-00";
    openPage();
    user.pressInPage("unregistered").sees("Такого профиля у нас нет");
    // Three choices but two opened addresses: cancelling opens nothing. The telephone link drops
    // the spaces, brackets and hyphens, so "+7 (800) 000-00-00" becomes "tel:+78000000000".
    for (const char* action : {"Отменить", "Написать на почту", "Позвонить"})
        user.choose("Обратиться в поддержку").press(action);
    EXPECT_EQ(desktop.opened, (QList{QUrl("mailto:help@zelvanta.example"), QUrl("tel:+78000000000")}));

    // The page is no provider's, so the sandbox's certificate is refused.
    user.choose("Вопросы и ответы").sees(config.supportHelpUrl.host()).pressClose();

    answerNext("/enrollment", 500, "oops");
    user.press("Создать новый профиль").sees(genericError);
    user.press("Создать новый профиль").sees("Ваш мобильный");
    EXPECT_EQ(lastBody("/enrollment")["type"].toString(), "Identifier");
    EXPECT_THAT(tracker->events, testing::ElementsAre("migration.AfterDrumveldLogin type=accountIsNotRegistered",
                                                      "registration.EnterPhone"));
}

} // namespace
} // namespace quorvex::test
