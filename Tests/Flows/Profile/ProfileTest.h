#pragma once

#include "Flows/FlowTest.h"

#include <Quorvex/Ui/Profile.h>

namespace quorvex::test {

inline constexpr char genericErrorText[] = "Ой! Что-то пошло не так";

/// A host of the profile that implements only what it must. It closes nothing by itself.
class PlainProfileHost : public HostRecord, public ProfileModuleOutput {
public:
    std::optional<UserAccount> closingAccount;
    std::function<void(SilentToken)> answerVk;

    void profileModuleDidPressCloseWithAccount(ProfileModuleInput&, const std::optional<UserAccount>& account) override
    {
        closingAccount = account;
        note("closed");
    }
    void profileModuleDidDismissWithAccount(ProfileModuleInput&, const std::optional<UserAccount>& account) override
    {
        closingAccount = account;
        note("dismissed");
    }
    void profileModuleDidSuccessChangeEmailWithOldEmailWasEmpty(ProfileModuleInput&, bool oldEmailWasEmpty) override
    {
        note(oldEmailWasEmpty ? "email added" : "email changed");
    }
    void profileModuleDidSuccessChangeName(ProfileModuleInput&) override { note("name changed"); }
    void profileModuleDidSuccessChangePassword(ProfileModuleInput&) override { note("password changed"); }
    void profileModuleDidSuccessRecoverPassword(ProfileModuleInput&) override { note("recovered"); }
    void profileModuleDidReceiveAuthorizationError(ProfileModuleInput&) override { note("signed out"); }
    void profileModuleRequestVkAuth(ProfileModuleInput&, const VkAuthRequest&,
                                    std::function<void(SilentToken)> continuation) override
    {
        answerVk = std::move(continuation);
        note("asked Vk");
    }
};

/// A signed-in user's visit to the profile, with every provider on offer.
class ProfileTest : public FlowTest {
protected:
    ProfileTest()
    {
        config.urlScheme = "myapp";
        config.isSignInWithAppleAllowed = config.isSignInWithSberAllowed = true;
        config.isSignInWithVkAllowed = config.isSignInWithEsiaAllowed = true;
    }

    void presentProfile(const char* uid = sandbox::uids::plain)
    {
        present(ProfileAssembly::makeModule({config, q(sandbox.issueToken(uid)), customization}, output));
    }

    void openProfile(const char* uid = sandbox::uids::plain)
    {
        presentProfile(uid);
        waitForProfile();
    }

    /// Waits until the profile's rows are in front, and take presses.
    void waitForProfile()
    {
        user.sees("Изменить пароль")
            .waitUntil([this] { return !sheet->presentedViewController() && !user.isBusy(); }, "the bare profile");
    }

    /// Closes the profile as a host does, and waits until it is destroyed.
    void closeProfile()
    {
        sheet->dismiss();
        user.waitUntil([this] { return !sheet; });
    }

    void expectEvents(const QStringList& ending)
    {
        EXPECT_TRUE(waitUntil([&] { return tracker->events.mid(tracker->events.size() - ending.size()) == ending; }))
            << tracker->events.join(", ").toStdString();
    }

    PlainProfileHost profileHost;
    ProfileModuleOutput* output = &profileHost;
};

} // namespace quorvex::test
