#pragma once

// The bodies that start a process, or make a choice in one. Each is written flat, with "type" naming its case.

#include <Quorvex/OauthServiceProvider.h>
#include <Quorvex/Origin.h>

#include <optional>
#include <variant>

namespace quorvex {

class JsonCoder;

struct LoginType {
    struct Identifier {
        Origin origin;
        /// An earlier login through a provider, whose account is to be bound by this one.
        std::optional<QString> loginOauthProcessId;
    };
    /// The user picked an existing account during a registration.
    struct Enrollment {
        QString enrollmentId;
        QString uid;
    };
    struct Oauth {
        Origin origin;
        OauthServiceProvider service;
        QString applicationId;
        std::optional<QString> redirectUrl;
    };

    std::variant<Identifier, Enrollment, Oauth> value;
};

struct EnrollmentType {
    struct Identifier {
        Origin origin;
    };
    struct LoginOauth {
        QString loginOauthProcessId;
    };

    std::variant<Identifier, LoginOauth> value;
};

struct MigrationType {
    struct Login {
        QString loginProcessId;
        QString uid;
    };
    struct Enrollment {
        QString enrollmentProcessId;
        QString uid;
    };
    struct Soft {
        Origin origin;
    };

    std::variant<Login, Enrollment, Soft> value;
};

struct PasswordRecoveryType {
    struct Identifier {
        Origin origin;
    };

    std::variant<Identifier> value;
};

/// The user took one of the phones or e-mails that a migration step offered.
struct ChosenSuggestion {
    QString id;
};

struct SetPhoneType {
    struct Raw {
        QString phone;
        QString countryCode;
    };
    using Suggestion = ChosenSuggestion;

    std::variant<Raw, Suggestion> value;
};

struct SetEmailType {
    struct Raw {
        QString value;
    };
    using Suggestion = ChosenSuggestion;

    std::variant<Raw, Suggestion> value;
};

void codeJson(JsonCoder& json, LoginType& type);
void codeJson(JsonCoder& json, EnrollmentType& type);
void codeJson(JsonCoder& json, MigrationType& type);
void codeJson(JsonCoder& json, PasswordRecoveryType& type);
void codeJson(JsonCoder& json, SetPhoneType& type);
void codeJson(JsonCoder& json, SetEmailType& type);

} // namespace quorvex
