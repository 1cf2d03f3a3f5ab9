/*
 * Holds the reason for a process's failure as a variant of small structs, most of them empty
 * because the type alone tells the reason. Callers test for reasons with is, or visit the variant
 * to reach the data that a few reasons carry.
 */
#pragma once

#include <QDateTime>
#include <QString>

#include <optional>
#include <variant>

namespace quorvex {

class JsonCoder;

/// Why a process has ended without success.
struct ProcessFailureError {
    // As the first alternative, this is what a default-constructed error holds.
    struct Unknown {};
    struct FraudSuspected {};
    struct TemporaryBanned {
        QDateTime bannedUntil;
    };
    struct ContactTechnicalSupport {};
    struct AccountNotFound {};
    struct MaxWrongPasswordAttemptsReached {
        QDateTime bannedUntil;
    };
    struct MaxSucceededPasswordAttemptsReached {
        QDateTime bannedUntil;
    };
    struct NotNeedMigration {};
    struct NotRegistered {};
    struct RequiredPasswordRecovery {};
    struct AccountForRecoveryNotFound {};
    struct InvalidOauthSecret {};
    /// The provider's account is bound to no profile. The service adds what it knows of its owner.
    struct OauthAccountNotConnected {
        std::optional<QString> phone;
        std::optional<QString> email;
    };
    struct SocialAccountAlreadyBound {};

    std::variant<Unknown, FraudSuspected, TemporaryBanned, ContactTechnicalSupport, AccountNotFound,
                 MaxWrongPasswordAttemptsReached, MaxSucceededPasswordAttemptsReached, NotNeedMigration, NotRegistered,
                 RequiredPasswordRecovery, AccountForRecoveryNotFound, InvalidOauthSecret, OauthAccountNotConnected,
                 SocialAccountAlreadyBound>
        value;

    // True if the error is any one of the listed cases, as in is<TemporaryBanned,
    // MaxWrongPasswordAttemptsReached>(). An empty list gives false, and a type that is not in the
    // variant does not compile.
    template <class... Cases>
    [[nodiscard]] bool is() const
    {
        return (std::holds_alternative<Cases>(value) || ...);
    }
};

void codeJson(JsonCoder& json, ProcessFailureError& error);
QString describeError(const ProcessFailureError& error);

} // namespace quorvex
