#pragma once

// The rows of the profile, and how an account becomes them.

#include "Profile/ProfileProvider.h"

#include <variant>
#include <vector>

namespace quorvex {

struct ProfileViewModel {
    enum class AccountParameterType { email, phone, name, password };

    struct AccountParameter {
        AccountParameterType type;
        QString title;
        QString value;
        bool changeable;
    };
    struct SocialAccount {
        const ProfileProvider* provider;
        QString title;
        bool connected;
    };
    struct DeleteAccount {
        QString title;
    };

    std::variant<AccountParameter, SocialAccount, DeleteAccount> value;

    [[nodiscard]] QString accessibilityId() const;
};

struct ProfileSection {
    QString title;
    std::vector<ProfileViewModel> items;
};

/// None of them is empty.
[[nodiscard]] std::vector<ProfileSection> makeProfileSections(const UserAccount& account, const Config& config);

} // namespace quorvex
