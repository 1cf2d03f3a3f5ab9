#pragma once

// The steps that processes are made of. The kinds of process share them; a member that a kind does not send keeps its
// default.

#include "Models/Catalogue.h"
#include "Models/OauthCode.h"
#include "Models/ProcessFailureError.h"

#include <QDateTime>
#include <QJsonObject>

namespace quorvex {

/// The timing and size of a one-time code that the service has sent.
struct ConfirmInformation {
    QDateTime validUntil;
    QDateTime nextResendFrom;
    qint64 secretLength = 0;
    qint64 attemptsLeft = 0;
};

/// A phone or an e-mail that a migration offers to take over.
struct Suggestion {
    QString id;
    QString title;
};

/// How a migration lets the user give a phone: by picking a suggestion, by typing one of these countries, or both.
struct PhoneInputType {
    std::optional<std::vector<Suggestion>> suggestion;
    std::optional<std::vector<CountryCallingCode>> raw;
};

/// The same for an e-mail. Of `raw`, only its presence counts.
struct EmailInputType {
    std::optional<std::vector<Suggestion>> suggestion;
    std::optional<QJsonObject> raw;
};

void codeJson(JsonCoder& json, ConfirmInformation& information);

namespace step {

/// A step that this version does not know.
struct Unknown {};

struct EnterIdentifier {};
struct EnterPhone {};
struct SetDrumveldToken {};

struct ConfirmPhone {
    ConfirmInformation confirmInformation;
    QString phone;
    bool isCurrentUserAccountPhone = false; ///< Sent by the change of phone only.
};

struct ConfirmEmail {
    ConfirmInformation confirmInformation;
    QString email;
    bool isCurrentUserAccountEmail = false; ///< Sent by the change of e-mail only.
};

struct ChooseAccount {
    std::vector<UnauthorizedAccount> accounts;
};

/// The phone of a registration already has accounts.
struct SuggestAccount {
    std::vector<UnauthorizedAccount> accounts;
};

struct EnterPassword {
    std::optional<UnauthorizedAccount> account; ///< Sent by login only.
};

struct SetPassword {
    bool isEmailSet = false; ///< Sent by enrollment and migration only.
};

struct SetPhone {
    std::vector<CountryCallingCode> countryCallingCodes;
    std::optional<PrefilledPhone> prefilledPhone; ///< Sent by enrollment only.
};

struct SetEmail {
    std::optional<QString> prefilledEmail; ///< Sent by enrollment only.
};

/// A migration's "SetPhone".
struct PickOrSetPhone {
    PhoneInputType inputType;
};

/// A migration's "SetEmail".
struct PickOrSetEmail {
    EmailInputType inputType;
};

struct AcquireAuthorization {
    std::optional<ApplicationInfo> applicationInfo; ///< Sent by login and migration only.

    [[nodiscard]] bool needsConsent() const { return applicationInfo && !applicationInfo->scopes.empty(); }
};

struct EnterOauthCode {
    OauthCodeParameters parameters;
};

/// The end of a login, an enrollment or a migration.
struct SignInSuccess {
    QString accessToken;
    std::optional<BindSocialAccountResult> bindSocialAccountResult;
};

/// The end of a password recovery.
struct RecoverySuccess {};

/// The end of a signed-in user's process.
struct Success {
    UserAccount account;
};

struct Failure {
    ProcessFailureError error;
};

void codeJson(JsonCoder& json, ConfirmPhone& step);
void codeJson(JsonCoder& json, ConfirmEmail& step);
void codeJson(JsonCoder& json, ChooseAccount& step);
void codeJson(JsonCoder& json, SuggestAccount& step);
void codeJson(JsonCoder& json, EnterPassword& step);
void codeJson(JsonCoder& json, SetPassword& step);
void codeJson(JsonCoder& json, SetPhone& step);
void codeJson(JsonCoder& json, SetEmail& step);
void codeJson(JsonCoder& json, PickOrSetPhone& step);
void codeJson(JsonCoder& json, PickOrSetEmail& step);
void codeJson(JsonCoder& json, AcquireAuthorization& step);
void codeJson(JsonCoder& json, EnterOauthCode& step);
void codeJson(JsonCoder& json, SignInSuccess& step);
void codeJson(JsonCoder& json, Success& step);
void codeJson(JsonCoder& json, Failure& step);

} // namespace step
} // namespace quorvex
