#pragma once

// The screen on which a signed-in user sees the account, changes its name, e-mail, phone and password, binds outside
// providers, and deletes it. Main thread only.
//
//     m_profile = kit::presentSheet(ProfileAssembly::makeModule({config, token}, this), window);

#include <Quorvex/Config.h>
#include <Quorvex/Customization.h>
#include <Quorvex/Error.h>
#include <Quorvex/Ui/ProviderRequests.h>
#include <Quorvex/Ui/Referable.h>
#include <Quorvex/Ui/ViewController.h>
#include <Quorvex/UserAccount.h>

namespace quorvex {

struct ProfileModuleInputData {
    Config config;
    QString oauthToken; ///< The signed-in user's access token.
    Customization customization;
};

/// Tells an output which profile is calling: every call of one screen passes the same object.
class ProfileModuleInput {};

/// The host's side of a profile. It is held weakly. Every call comes on the main thread, from the event loop, and may
/// destroy the screen or the output.
class ProfileModuleOutput : public virtual Referable {
public:
    // Closing. `account` is the one last shown, and absent if none could be loaded.

    /// The screen does not close itself: call its `dismiss()`.
    virtual void profileModuleDidPressCloseWithAccount(ProfileModuleInput& module,
                                                       const std::optional<UserAccount>& account) = 0;
    /// The user pressed Esc or closed the window. The screen has left, unless it lies in a layout of your own.
    virtual void profileModuleDidDismissWithAccount(ProfileModuleInput& module,
                                                    const std::optional<UserAccount>& account) = 0;

    /// The service no longer accepts the token: treat the user as signed out, and `dismiss()` the screen if it is still
    /// there. This is the one call that may come after the screen has gone, since the token is checked however the
    /// page that deletes the account is closed.
    virtual void profileModuleDidReceiveAuthorizationError(ProfileModuleInput&) {}

    // Changes.

    /// `oldEmailWasEmpty` says that the account had no e-mail before.
    virtual void profileModuleDidSuccessChangeEmailWithOldEmailWasEmpty(ProfileModuleInput& module,
                                                                        bool oldEmailWasEmpty) = 0;
    virtual void profileModuleDidSuccessChangeName(ProfileModuleInput& module) = 0;
    /// The user has set a new password without knowing the old one. The recovery's screens have closed.
    virtual void profileModuleDidSuccessRecoverPassword(ProfileModuleInput& module) = 0;
    /// The flow's last screen still covers the profile, and closing it is up to you. On the view controller that
    /// `makeModule` returned, call `dismiss()` to close both the flow and the profile, as before a new sign-in, or
    /// `dismissPresented()` to close the flow alone and go back to the profile.
    virtual void profileModuleDidSuccessChangePassword(ProfileModuleInput& module) = 0;

    // The outside providers. A completion may be kept, and called later from any thread. Only its first call counts,
    // and it does nothing once the profile has gone or the user has begun another binding.

    /// Answer with a Sign in with Apple authorization code. An error, as by default, ends the binding silently.
    virtual void profileModuleDidRequestAppleIdAuthorizationCode(ProfileModuleInput& module,
                                                                 std::function<void(Result<QString>)> completion);

    /// Answer true if you open the bank by yourself, or false to leave that to the library. Either way the bank's
    /// answer must reach `DeeplinkHandler`.
    virtual void profileModuleRequestSberAuth(ProfileModuleInput&, const SberAuthRequest&,
                                              std::function<void(bool)> completion)
    {
        completion(false);
    }

    /// Answer with what VK ID returned. Until then its screen waits, and the user may close it.
    virtual void profileModuleRequestVkAuth(ProfileModuleInput& module, const VkAuthRequest& request,
                                            std::function<void(SilentToken)> continuation) = 0;

    /// Answer with what the provider returned, or with nothing to have the library show the provider's page.
    virtual void profileModuleRequestEsiaAuth(ProfileModuleInput&, const EsiaAuthRequest&,
                                              std::function<void(std::optional<EsiaAuth>)> continuation)
    {
        continuation(std::nullopt);
    }
};

namespace ProfileAssembly {

/// Show the result with `kit::presentSheet`, or as the root of a `kit::NavigationController` of your own; its
/// `onUserDismiss` is taken. Destroying it ends whatever it has under way. `output` may be null, and may go first.
[[nodiscard]] std::unique_ptr<kit::ViewController> makeModule(const ProfileModuleInputData& inputData,
                                                              ProfileModuleOutput* output);

} // namespace ProfileAssembly
} // namespace quorvex
