#pragma once

// The small values that describe accounts, applications and countries, and the JSON form of their public kin.

#include <Quorvex/BindSocialAccountResult.h>
#include <Quorvex/Scope.h>
#include <Quorvex/UserAccount.h>

namespace quorvex {

class JsonCoder;

/// An account offered to a user who has not signed in yet.
struct UnauthorizedAccount {
    QString uid;
    QString title;
    std::optional<QUrl> logoUrl;
    std::optional<bool> migrationRequired;
    std::vector<Service> services;

    [[nodiscard]] bool needsMigration() const { return migrationRequired.value_or(false); }
};

/// The application that asks the user for access.
struct ApplicationInfo {
    QString title;
    std::vector<Scope> scopes;
};

/// A country offered for phone entry.
struct CountryCallingCode {
    QString phonePrefix;
    QString countryCode;
    QString title;
};

/// The phone that the service proposes for a registration.
struct PrefilledPhone {
    QString value;
    CountryCallingCode countryCallingCode;
};

/// Which agreement stands under the new-password form.
enum class UserAgreement { none, base, withEmail };

void codeJson(JsonCoder& json, Service& service);
void codeJson(JsonCoder& json, UserAccount::EmailInfo& email);
void codeJson(JsonCoder& json, UserAccount::PhoneInfo& phone);
void codeJson(JsonCoder& json, UserAccount::DisplayNameInfo& displayName);
void codeJson(JsonCoder& json, UserAccount::PasswordInfo& password);
void codeJson(JsonCoder& json, UserAccount::AvatarInfo& avatar);
void codeJson(JsonCoder& json, UserAccount::LanguageInfo& language);
void codeJson(JsonCoder& json, UserAccount::SocialAccount& account);
void codeJson(JsonCoder& json, UserAccount& account);
void codeJson(JsonCoder& json, BindSocialAccountResult& result);
void codeJson(JsonCoder& json, UnauthorizedAccount& account);
void codeJson(JsonCoder& json, Scope& scope);
void codeJson(JsonCoder& json, ApplicationInfo& application);
void codeJson(JsonCoder& json, CountryCallingCode& country);
void codeJson(JsonCoder& json, PrefilledPhone& phone);

} // namespace quorvex
