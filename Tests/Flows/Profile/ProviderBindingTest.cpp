#include "Flows/Profile/ProfileTest.h"
#include "Support/Ui/FakeDesktop.h"

#include <Quorvex/Ui/DeeplinkHandler.h>

#include <thread>

namespace quorvex::test {
namespace {

using sandbox::Identity;
using sandbox::Provider;

/// A host that speaks to every provider by itself. `answer` hands on a code in the way of the provider last asked for.
class ProviderHost final : public PlainProfileHost {
public:
    using Code = const sandbox::ProviderCode&;
    std::function<void(Code)> answer;

    void profileModuleDidRequestAppleIdAuthorizationCode(ProfileModuleInput&,
                                                         std::function<void(Result<QString>)> completion) override
    {
        answer = [=](Code code) { std::thread(completion, q(code.code)).join(); };
        note("asked Apple");
    }
    void profileModuleRequestSberAuth(ProfileModuleInput&, const SberAuthRequest& request,
                                      std::function<void(bool)> completion) override
    {
        answer = [=](Code code) {
            completion(true);
            std::ignore = DeeplinkHandler::applicationOpen(
                QUrl("myapp://sber_id?state=" + request.state + "&code=" + q(code.code)));
        };
        note("asked Sber");
    }
    void profileModuleRequestVkAuth(ProfileModuleInput&, const VkAuthRequest&,
                                    std::function<void(SilentToken)> continuation) override
    {
        answer = [=](Code code) { continuation({q(code.code), q(code.uuid)}); };
        note("asked Vk");
    }
    void profileModuleRequestEsiaAuth(ProfileModuleInput&, const EsiaAuthRequest& request,
                                      std::function<void(std::optional<EsiaAuth>)> continuation) override
    {
        answer = [=](Code code) { continuation(EsiaAuth{request.state, q(code.code)}); };
        note("asked Esia");
    }
};

struct ProviderCase {
    Provider provider;
    QString name;
    QString title;
    QString disconnectTitle;
    QString disconnectMessage;
};

void PrintTo(const ProviderCase& row, std::ostream* out)
{
    *out << row.name.toStdString();
}

class EachProviderTest : public ProfileTest, public testing::WithParamInterface<ProviderCase> {
protected:
    EachProviderTest() { output = &providerHost; }

    driver::User& chooseProvider() { return user.choose("Profile.socialAccount." + GetParam().name); }

    void startBinding()
    {
        chooseProvider();
        EXPECT_EQ(providerHost.next(), "asked " + GetParam().name);
    }

    void bind(Identity identity)
    {
        startBinding();
        providerHost.answer(sandbox.providerCode(GetParam().provider, identity));
    }

    ProviderHost providerHost;
    FakeDesktop desktop;
};

TEST_P(EachProviderTest, IsBoundAndUnbound)
{
    const ProviderCase& row = GetParam();
    openProfile();
    bind(Identity::Unbound);
    user.sees("Готово! Теперь вы можете входить в Zelvanta по " + row.title).press("Хорошо");
    user.sees("Олег Новиков").sees("Отключить");
    EXPECT_TRUE(account().providers.contains(row.provider));

    chooseProvider().sees(row.disconnectTitle).sees(row.disconnectMessage).press("Нет, не сейчас");
    answerNext("/social-account/" + row.name.toStdString(), 500, "oops");
    chooseProvider().press("Да").sees(genericErrorText).waitUntilIdle();
    EXPECT_TRUE(account().providers.contains(row.provider));

    chooseProvider().press("Да").doesNotSee("Олег Новиков").doesNotSee("Отключить");
    EXPECT_TRUE(account().providers.empty());
    const QString event = "socialAccounts." + row.name + "ID.";
    expectEvents({event + "AddFromProfileSuccess", event + "DeleteFromProfileSuccess"});
    EXPECT_EQ(providerHost.reports.size(), 1);
    EXPECT_TRUE(desktop.opened.isEmpty());
}

TEST_P(EachProviderTest, AFailedBindingIsExplained)
{
    openProfile();
    bind(Identity::Bound);
    user.sees("Ваш " + GetParam().title + " уже привязан к другому кошельку").press("Хорошо");

    answerNextWithStep("/enter-oauth-code", R"("step":"FromTheFuture")");
    bind(Identity::Unbound);
    user.sees(genericErrorText);
    waitForProfile();
    user.doesNotSee("Отключить");
}

TEST_P(EachProviderTest, ALateAnswerDoesNothing)
{
    const auto code = [this](Identity identity) { return sandbox.providerCode(GetParam().provider, identity); };
    openProfile();
    startBinding();
    const auto answerClosedProfile = providerHost.answer;
    closeProfile();
    answerClosedProfile(code(Identity::Bound));

    openProfile();
    startBinding();
    const auto answerEarlierBinding = providerHost.answer;
    if (GetParam().provider != Provider::Apple)
        user.pressClose();
    startBinding();
    answerEarlierBinding(code(Identity::Bound));

    providerHost.answer(code(Identity::Unbound));
    user.sees("Готово!");
    EXPECT_EQ(requestCount("/enter-oauth-code"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Profile, EachProviderTest,
    testing::Values(ProviderCase{Provider::Apple, "Apple", "Apple ID", "Вы хотите отключить авторизации Apple ID?",
                                 "Вы не сможете больше"},
                    ProviderCase{Provider::Sber, "Sber", "Сбер ID", "Отвязать Сбер ID Олег Новиков от Zelvanta?",
                                 "Вы не сможете больше"},
                    ProviderCase{Provider::Vk, "Vk", "VK ID", "Отвязать кошелёк от VK ID?",
                                 "Для входа всегда будут нужны"},
                    ProviderCase{Provider::Esia, "Esia", "Esia ID", "Отвязать кошелёк от Esia ID?",
                                 "Для входа всегда будут нужны"}));

using ProviderBindingTest = ProfileTest;

TEST_F(ProviderBindingTest, WhatTheHostDoesNotImplementIsLeftToTheLibrary)
{
    const FakeDesktop desktop;
    openProfile();
    user.choose("Apple ID").waitUntil([this] { return requestCount("/social-account") == 1; });
    waitForProfile();

    user.choose("Сбер ID").waitUntil([&] { return !desktop.opened.isEmpty(); }).pressClose();
    EXPECT_EQ(desktop.opened.first().authority(), q(sandbox.addresses().sberHost));

    user.choose("Госуслуги").pressInPage("unbound").sees("Готово! Теперь вы можете входить в Zelvanta по Esia ID");
    EXPECT_EQ(requestCount("/enter-oauth-code"), 1);
}

TEST_F(ProviderBindingTest, WithoutAUrlSchemeABindingEndsSilently)
{
    config.urlScheme.reset();
    openProfile();
    int starts = 0;
    user.choose("Госуслуги");
    for (const char* row : {"Сбер ID", "VK ID"}) {
        ++starts;
        user.choose(row).waitUntil([&] { return requestCount("/social-account") == starts; });
        waitForProfile();
    }
    EXPECT_THAT(user.visibleTexts().join(' ').toStdString(), testing::Not(testing::HasSubstr(genericErrorText)));
    EXPECT_EQ(profileHost.reports, QStringList{});
}

TEST_F(ProviderBindingTest, TheHostsTextsAreNoFormatStrings)
{
    customization.social.sber.disconnectTitle = "%s %n %1 100%% %@ и %@";
    customization.social.vk = {
        .connectText = "Свой %@", .alreadyBoundText = "Чужой %@", .disconnectTitle = "Убрать %@?"};
    openProfile(sandbox::uids::withProviders);
    user.choose("Profile.socialAccount.Sber").sees("%s %n %1 100%% Мария Орлова и %@").pressEscape();
    user.choose("Profile.socialAccount.Vk").sees("Убрать %@?");

    openProfile();
    for (const auto& [identity, text] : {std::pair{Identity::Bound, "Чужой %@"}, {Identity::Unbound, "Свой %@"}}) {
        user.choose("VK ID");
        ASSERT_EQ(profileHost.next(), "asked Vk");
        const sandbox::ProviderCode code = sandbox.providerCode(Provider::Vk, identity);
        profileHost.answerVk({q(code.code), q(code.uuid)});
        user.sees(text).press("Хорошо");
    }
}

} // namespace
} // namespace quorvex::test
