/*
 * Ties the parts of the profile together around one shared context, which holds the account and
 * the means to act on it.
 */
#pragma once

#include "Profile/AccountDeletion.h"
#include "Profile/ProfileChanges.h"
#include "Profile/ProviderBinding.h"

namespace quorvex {

/// Loads the account, and hands each press to the part that it is for.
class ProfilePresenter final {
public:
    ProfilePresenter(ProfileViewInput& view, kit::ViewController& screen, const ProfileModuleInputData& inputData,
                     ProfileModuleOutput* output);

    void setupView();
    void didPressClose();
    void didDismiss();
    void didPressEdit(ProfileViewModel::AccountParameterType type);
    void didPressSocialAccount(const ProfileProvider& provider) { m_binding.toggle(provider); }
    // Deletion is a free function over the context, so no member stands for it here.
    void didPressDeleteAccount() { openAccountDeletion(m_profile); }

private:
    void didPressReload();
    void didFailFetchAccount(const Error& error);

    // Must stay the first member: the two below are constructed from it, and `m_changes` keeps a
    // reference to it until its own end.
    ProfileContext m_profile;
    ProfileChanges m_changes{m_profile};
    ProviderBinding m_binding{m_profile};
};

} // namespace quorvex
