#pragma once

#include <Quorvex/Error.h>

#include <QDateTime>
#include <QString>

#include <variant>

namespace quorvex {

class JsonCoder;

/// A step that the service refused for a reason which the user can correct. It arrives with status 200.
struct ProcessError {
    struct AccountNotFound {};
    struct TooFrequentlyResend {
        QDateTime nextResendFrom;
    };
    struct InvalidCode {
        qint64 attemptsLeft;
    };
    struct CodeExpired {};
    struct InvalidPassword {
        qint64 attemptsLeft;
    };
    struct InvalidPasswordOrAccount {
        qint64 attemptsLeft;
    };
    struct TooManyAccounts {
        qint64 count;
    };
    struct PasswordRequirementsViolated {
        QString title;
    };
    struct EmailAlreadyTaken {};
    struct EmailQuarantined {};
    struct TemporaryBanned {
        QDateTime bannedUntil;
    };

    std::variant<AccountNotFound, TooFrequentlyResend, InvalidCode, CodeExpired, InvalidPassword,
                 InvalidPasswordOrAccount, TooManyAccounts, PasswordRequirementsViolated, EmailAlreadyTaken,
                 EmailQuarantined, TemporaryBanned>
        value;

    template <class... Cases>
    [[nodiscard]] bool is() const
    {
        return (std::holds_alternative<Cases>(value) || ...);
    }

    /// The text for the user. A ban counts down from `now`.
    [[nodiscard]] QString message(const QDateTime& now = QDateTime::currentDateTimeUtc()) const;
};

void codeJson(JsonCoder& json, ProcessError& error);
QString describeError(const ProcessError& error);
PresentableNotification presentError(const ProcessError& error);

/// The data of `error` if it is a `ProcessError` of that case, otherwise null.
template <class Case>
const Case* processErrorCase(const Error& error)
{
    const auto* processError = error.as<ProcessError>();
    return processError ? std::get_if<Case>(&processError->value) : nullptr;
}

} // namespace quorvex
