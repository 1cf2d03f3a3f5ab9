#pragma once

#include <QString>

#include <optional>
#include <variant>

namespace quorvex {

/// The kinds of process that the identity service drives.
enum class ProcessType {
    enrollment,
    login,
    migration,
    changeEmail,
    changePassword,
    changePhone,
    passwordRecovery,
    connectSocialAccount,
};

/// How the host wants an authorization to start, for example `AuthorizationProcessType::Login{}`.
struct AuthorizationProcessType {
    struct AppleId {
        QString code; ///< The authorization code that the host obtained from Apple.
    };
    struct SberId {};
    struct VkId {};
    struct EsiaId {};
    using SocialAccount = std::variant<AppleId, SberId, VkId, EsiaId>;

    struct Login {};
    struct Enrollment {};
    struct Migration {
        std::optional<QString> drumveldToken; ///< Spares the user the Drumveld page, if the host already holds one.
    };
    struct LoginWithSocialAccount {
        SocialAccount socialAccount;
    };
    using Value = std::variant<Login, Enrollment, Migration, LoginWithSocialAccount>;

    template <class Case>
    requires std::is_constructible_v<Value, Case> AuthorizationProcessType(Case start)
        : value(std::move(start))
    {
    }

    Value value;
};

/// The kind of process that produced an access token.
enum class AuthorizationProcess { login, enrollment, migration };

/// Where a migration was opened from, for the host's own analytics.
enum class AuthorizationReferer { banner };

} // namespace quorvex
