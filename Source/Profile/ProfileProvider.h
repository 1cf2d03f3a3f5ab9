#pragma once

#include "Platform/System/Localized.h"

#include <Quorvex/Config.h>
#include <Quorvex/Customization.h>
#include <Quorvex/UserAccount.h>

#include <span>

namespace quorvex {

/// All in which the profile treats one outside provider differently from the next.
struct ProfileProvider {
    OauthServiceProvider service;
    const char* imageName;
    bool Config::*isAllowed;
    Customization::Social::Details Customization::Social::*customTexts;

    Localized title;
    Localized connectText;
    Localized alreadyBoundText;
    Localized disconnectTitle;
    Localized disconnectMessage;
    /// Whether the placeholder of `disconnectTitle` takes the title of the provider's account.
    bool namesAccountOnDisconnect = false;

    /// In the order of their rows. They last for ever.
    [[nodiscard]] static std::span<const ProfileProvider> all();

    /// The first of the account's entries for this provider, or null if it is not bound.
    [[nodiscard]] const UserAccount::SocialAccount* entryIn(const UserAccount& account) const;
};

} // namespace quorvex
