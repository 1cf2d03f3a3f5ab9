#pragma once

#include <Quorvex/OauthServiceProvider.h>
#include <Quorvex/Origin.h>

#include <QString>
#include <QUrl>

#include <optional>
#include <vector>

namespace quorvex {

/// A Zelvanta product that an account uses.
struct Service {
    std::optional<Origin> type; ///< Absent for a product that this version does not know.
    QString title;
    std::optional<QUrl> logoUrl;
};

/// The profile of a signed-in user. An item without a value is absent; `modifiable` tells whether the user may change
/// or add it.
struct UserAccount {
    struct EmailInfo {
        std::optional<QString> title;
        bool modifiable = false;
    };
    struct PhoneInfo {
        std::optional<QString> title;
        bool modifiable = false;
    };
    struct DisplayNameInfo {
        std::optional<QString> title;
        bool modifiable = false;
    };
    struct PasswordInfo {
        bool modifiable = false;
    };
    struct AvatarInfo {
        std::optional<QUrl> url;
    };
    struct LanguageInfo {
        std::optional<QString> value;
        bool modifiable = false;
    };
    /// An account at an outside provider that is bound to this one.
    struct SocialAccount {
        std::optional<QString> title;
        OauthServiceProvider service = OauthServiceProvider::unknown;
    };

    QString uid;
    EmailInfo email;
    PhoneInfo phone;
    DisplayNameInfo displayName;
    PasswordInfo password;
    AvatarInfo avatar;
    LanguageInfo language;
    std::vector<Service> services;
    std::optional<std::vector<SocialAccount>> socialAccounts;
};

} // namespace quorvex
