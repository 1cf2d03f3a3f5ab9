/*
 * Tests the first screen of a sign-in: what it does with a refused identifier, what it prefills,
 * and how its banner leads into a migration. Answers are scripted just before the press that sends
 * the request, because each is meant for the next request to its path.
 */
#include "Flows/FlowTest.h"

namespace quorvex::test {
namespace {

using IdentifierTest = FlowTest;

TEST_F(IdentifierTest, ARefusedIdentifierIsExplainedAndKept)
{
    open();
    user.sees("Вход");
    EXPECT_FALSE(user.canPress("Дальше"));

    // The leading space shows that the text is neither trimmed for the request nor changed in the
    // field.
    user.type(" not a phone").pressEnter().sees("Похоже на опечатку");
    EXPECT_EQ(lastBody("/enter-identifier")["value"].toString(), " not a phone");
    user.type("!").doesNotSee("Похоже на опечатку");

    answerNext("/enter-identifier", 200,
               R"({"error":{"type":"TooFrequentlyResend","nextResendFrom":"2999-01-01T00:00:00Z"}})");
    user.press("Дальше").sees("Подождите до").press("Понятно").sees(" not a phone!");

    answerNext("/enter-identifier", 500, "oops");
    user.press("Дальше").sees("Ой! Что-то пошло не так").waitUntilIdle();
    // Three refusals on one screen add no further event.
    EXPECT_EQ(tracker->events, QStringList{"login.EnterPhoneOrEmail"});
    EXPECT_TRUE(host.reports.isEmpty());
}

TEST_F(IdentifierTest, AnEmailIsPrefilledBeforeAPhone)
{
    config.prefilledParameters = {.email = "me@example.com", .phone = {{"+79001234567", "RU", true}}};
    open();
    user.sees("me@example.com");

    // Takes effect through the `open` below, which makes a new coordinator from the changed
    // `config`.
    config.prefilledParameters->email.reset();
    open();
    user.sees("+79001234567");
    EXPECT_TRUE(user.canPress("Дальше"));
}

TEST_F(IdentifierTest, TheBannerExplainsTheMigrationAndStartsIt)
{
    customization.migration = {.bannerVisible = true, .bannerText = "Переезжайте к нам"};
    open();
    // The banner stays away, though it is set visible, until there is a client id for the
    // migration.
    user.sees("Вход").doesNotSee("Переезжайте к нам");

    config.dvOauthClientId = "client";
    open();
    answerNextWithStep("/migration", R"("step":"MigrationFailure","error":{"type":"FraudSuspected"})");
    user.press("Переезжайте к нам")
        .sees("Зачем куда-то переходить?")

        .pressClose()
        .sees("Вход");
    // Closing the explanation leads back to the form; going on from it sends the request.
    user.press("Переезжайте к нам").press("Понятно, к делу!").sees("Связь прервалась");

    EXPECT_EQ(lastBody("/migration")["type"].toString(), "Soft");
    EXPECT_TRUE(tracker->events.contains("migration.WhyMigrateScreen referer=banner"));
}

} // namespace
} // namespace quorvex::test
