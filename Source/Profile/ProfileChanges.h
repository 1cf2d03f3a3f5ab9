#pragma once

#include "Coordinators/ProcessFlow.h"
#include "Modules/DisplayName/DisplayNameModule.h"
#include "Profile/ProfileContext.h"

namespace quorvex {

/// The changes of e-mail, phone, password and name, each of which runs over the profile.
class ProfileChanges final : public DisplayNameModuleOutput {
public:
    explicit ProfileChanges(ProfileContext& profile)
        : m_profile(profile)
    {
    }

    void didPressEditEmail();
    void didPressEditPhone();
    void didPressEditPassword();
    void didPressEditName();

private:
    void confirm(const QString& title, const QString& message, std::function<void()> onConfirm);

    void changeEmail(bool oldEmailIsEmpty);
    void didChangeEmail(bool oldEmailWasEmpty, const UserAccount& account);
    void didChangePhone(const UserAccount& account);
    void changePassword();
    void recoverPassword();

    void displayNameModuleDidCreateNameInfo(const UserAccount::DisplayNameInfo& info) override;
    void displayNameModuleDidChangeNameInfo(const UserAccount::DisplayNameInfo& info) override;
    void nameDidChange(const QString& message, const UserAccount::DisplayNameInfo& info);

    /// Each ending that all flows have in common closes the flow and lets go of it.
    [[nodiscard]] ProcessFlow::Reports reports();
    /// Prepares `flow` under the profile's indicator, presents it, and keeps it until it ends.
    void run(std::unique_ptr<ProcessFlow> flow);
    void closeFlow();

    ProfileContext& m_profile;
    std::unique_ptr<ProcessFlow> m_flow;
};

} // namespace quorvex
