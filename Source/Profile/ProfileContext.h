#pragma once

#include "Profile/ProfileHost.h"
#include "Profile/ProfileInteractor.h"
#include "Profile/ProfileRouter.h"
#include "Profile/ProfileViewInput.h"
#include "UIComponents/Process/ScreenPresenter.h"

namespace quorvex {

/// What the parts of the profile's presenter share: the account on show, and the means to act on it.
class ProfileContext final : public ScreenPresenter {
public:
    static constexpr kit::ActivityStyle activityStyle = kit::ActivityStyle::light;

    ProfileContext(ProfileViewInput& view, kit::ViewController& screen, const ProfileModuleInputData& inputData,
                   ProfileModuleOutput* output);

    using ScreenPresenter::runRequest;

    /// Absent until it has been loaded; there are no rows to press before that.
    [[nodiscard]] const std::optional<UserAccount>& account() const { return m_account; }
    void updateAccount(const UserAccount& account);

    const Config config;
    const QString oauthToken;
    const Customization customization;
    ProfileViewInput& view;
    const ProfileInteractor interactor;
    ProfileRouter router;
    const ProfileHost host;

private:
    void loadAvatar(const QUrl& url);

    std::optional<UserAccount> m_account;
};

} // namespace quorvex
