#include "Flows/Profile/ProfileTest.h"
#include "Profile/ProfileViewModel.h"
#include "UIComponents/Image/AvatarLetter.h"

namespace quorvex::test {
namespace {

using ProfileScreenTest = ProfileTest;

/// A line for each section: "title: id=value id=value". A value that cannot be changed, or a bound provider, has "!".
QStringList outline(const UserAccount& account, const Config& config)
{
    QStringList lines;
    for (const ProfileSection& section : makeProfileSections(account, config)) {
        QString line = section.title + ':';
        for (const ProfileViewModel& item : section.items) {
            line += ' ' + item.accessibilityId().remove("Profile.");
            if (const auto* row = std::get_if<ProfileViewModel::AccountParameter>(&item.value))
                line += '=' + row->value + (row->changeable ? "" : "!");
            if (const auto* row = std::get_if<ProfileViewModel::SocialAccount>(&item.value))
                line += '=' + row->title + (row->connected ? "!" : "");
        }
        lines << line;
    }
    return lines;
}

TEST(ProfileRowsTest, FollowTheAccountAndTheConfig)
{
    using Service = OauthServiceProvider;
    const QString safety = "безопасность: password=Изменить пароль!";
    const QString deletion = "Удаление аккаунта: deleteAccount";
    const UserAccount bound{
        .socialAccounts = {
            {{"first", Service::esia}, {"second", Service::esia}, {{}, Service::sber}, {"new", Service::unknown}}}};
    const struct {
        UserAccount account;
        Config config;
        QStringList outline;
    } cases[] = {
        {{}, {}, {safety, deletion}},
        {{.email = {{}, true}, .phone = {"+7900", false}, .displayName = {"", true}},
         {},
         {"личные данные: email=Добавить почту phone=+7900! name=", safety, deletion}},
        {bound,
         {.isSignInWithAppleAllowed = true},
         {safety, "Быстрый вход: socialAccount.Apple=Apple ID socialAccount.Sber=Сбер ID! socialAccount.Esia=first!",
          deletion}},
        {bound, {.isSignInWithAppleAllowed = true, .shouldHideSocialAccounts = true}, {safety, deletion}},
    };
    for (const auto& row : cases)
        EXPECT_EQ(outline(row.account, row.config), row.outline);
}

TEST(ProfileRowsTest, TheAvatarLetterIsAWholeCharacter)
{
    const std::pair<QString, QString> cases[] = {{"Иван", "И"}, {"😀x", "😀"}, {"И\u0306ван", "И\u0306"}, {"", ""}};
    for (const auto& [name, letter] : cases)
        EXPECT_EQ(avatarLetter({.displayName = {name}}), letter);
}

TEST_F(ProfileScreenTest, ClosingIsReportedWithTheAccountIfThereIsOne)
{
    const auto held = sandbox.script({.pathSuffix = "/account", .hold = true});
    presentProfile();
    user.seesActivity().pressClose();
    EXPECT_EQ(profileHost.next(), "closed");
    EXPECT_FALSE(profileHost.closingAccount);

    sandbox.release(held);
    user.sees("ivan@example.com").pressClose();
    EXPECT_EQ(profileHost.next(), "closed");
    EXPECT_EQ(profileHost.closingAccount.value().uid, sandbox::uids::plain);

    openProfile(sandbox::uids::withoutEmail);
    user.pressEscape().waitUntil([this] { return !sheet; });
    EXPECT_EQ(profileHost.next(), "dismissed");
    EXPECT_EQ(profileHost.closingAccount.value().uid, sandbox::uids::withoutEmail);
}

TEST_F(ProfileScreenTest, TheRowsHaveTheKeyboardOnceLoaded)
{
    openProfile();
    user.pressKey(Qt::Key_Down); // The first key shows the focus.
    user.pressKey(Qt::Key_End).pressKey(Qt::Key_Up).pressKey(Qt::Key_Up).pressEnter();
    EXPECT_EQ(profileHost.next(), "asked Vk");
}

TEST_F(ProfileScreenTest, AFailedLoadCanBeRepeatedAndOnlyALostAuthorizationIsReported)
{
    const struct {
        int status;
        const char* body;
        QStringList reports;
    } cases[] = {
        {500, "oops", {}},
        {401, R"({"error":{"type":"InvalidToken"}})", {"signed out"}},
        {401, R"({"error":{"type":"InvalidCredentials"}})", {"signed out"}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.body);
        answerNext("/account", row.status, row.body);
        presentProfile();
        user.sees("Данные аккаунта не смогли загрузиться").press("Попробовать ещё раз");
        user.sees("ivan@example.com").doesNotSee("не смогли загрузиться");
        EXPECT_EQ(std::exchange(profileHost.reports, {}), row.reports);
    }
}

TEST_F(ProfileScreenTest, TheHostMayDestroyTheProfileInsideAReport)
{
    const auto name = [this] { user.choose("Profile.name").type("Олег").pressEnter(); };
    const std::function<void()> roads[] = {
        [this] { user.pressClose(); },
        [this] { user.pressEscape(); },
        [this] { user.choose("Profile.socialAccount.Vk"); },
        name,
    };
    profileHost.onReport = [this] { delete sheet->window(); };
    for (const auto& road : roads) {
        openProfile();
        road();
        user.waitUntil([this] { return !sheet; });
    }
    EXPECT_EQ(profileHost.reports, (QStringList{"closed", "dismissed", "asked Vk", "name changed"}));
}

TEST_F(ProfileScreenTest, ClosingWithAFlowOrRequestUnderWayLeavesNothingBehind)
{
    const struct {
        const char* row;
        const char* button;
        const char* heldRequest;
    } cases[] = {
        {"Profile.email", "Да, меняем", "/account/email"},
        {"Profile.phone", "Да, меняем", "/account/phone"},
        {"Profile.password", "Да, меняем", "/account/password"},
        {"Profile.socialAccount.Vk", nullptr, "/social-account"},
        {"Profile.deleteAccount", nullptr, "/web-authorization"},
    };
    // Every part of the profile holds a copy of the config, and with it the tracker.
    const long holders = tracker.use_count();
    for (const auto& row : cases) {
        SCOPED_TRACE(row.row);
        openProfile();
        const auto held = sandbox.script({.pathSuffix = row.heldRequest, .hold = true});
        user.choose(row.row);
        if (row.button)
            user.press(row.button);
        user.waitUntil([&] { return sandbox.wasReached(held); });
        closeProfile();
        sandbox.release(held);
        EXPECT_TRUE(waitUntil([&] { return tracker.use_count() == holders; }));
    }
    EXPECT_EQ(profileHost.reports, QStringList{});
}

} // namespace
} // namespace quorvex::test
