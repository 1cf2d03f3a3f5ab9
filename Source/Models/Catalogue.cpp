/*
 * Names the JSON keys of the account, application and country values, one `codeJson` overload for
 * each type. The same function serves reading and writing, since the coder takes every field by
 * reference. Where the JSON form differs from the field, the function goes through a local value:
 * it fills the local from the field, lets the coder work on it, and stores the result back.
 */
#include "Models/Catalogue.h"

#include "Models/Json.h"

namespace quorvex {
namespace {

// Shared by the email, phone and display name, which have the same two keys but are unrelated
// types, hence the `auto` parameter.
void codeTitledItem(JsonCoder& json, auto& item)
{
    json("title", item.title);
    json("modifiable", item.modifiable);
}

void codeBound(JsonCoder& json, BindSocialAccountResult::Success& success)
{
    json("socialAccount", success.socialAccount);
}

void codeNotBound(JsonCoder& json, BindSocialAccountResult::Fail& fail)
{
    json("service", fail.service);
    // The field itself is not optional, so a local optional stands in for it. In writing it holds
    // the present reason and comes back unchanged; in reading, a reason that is left empty becomes
    // `technicalError`.
    std::optional reason = fail.reason;
    json.tolerant("reason", reason);
    fail.reason = reason.value_or(BindSocialAccountResult::FailReason::technicalError);
}

} // namespace

void codeJson(JsonCoder& json, Service& service)
{
    // The key is required, but a product that we do not know is no failure.
    QString type = service.type ? rawValue(*service.type) : QString();
    json("type", type);
    // A text that names no known product leaves the type unset. The text itself is not kept, so
    // writing such a service again does not give it back.
    service.type = fromRawValue<Origin>(type);
    json("title", service.title);
    json.tolerant("logoUrl", service.logoUrl);
}

void codeJson(JsonCoder& json, UserAccount::EmailInfo& email)
{
    codeTitledItem(json, email);
}

void codeJson(JsonCoder& json, UserAccount::PhoneInfo& phone)
{
    codeTitledItem(json, phone);
}

void codeJson(JsonCoder& json, UserAccount::DisplayNameInfo& displayName)
{
    codeTitledItem(json, displayName);
}

void codeJson(JsonCoder& json, UserAccount::PasswordInfo& password)
{
    json("modifiable", password.modifiable);
}

void codeJson(JsonCoder& json, UserAccount::AvatarInfo& avatar)
{
    json("url", avatar.url);
}

void codeJson(JsonCoder& json, UserAccount::LanguageInfo& language)
{
    // The text stands under "value" and not "title", so `codeTitledItem` does not fit here.
    json("value", language.value);
    json("modifiable", language.modifiable);
}

void codeJson(JsonCoder& json, UserAccount::SocialAccount& account)
{
    json("title", account.title);
    json("service", account.service);
}

void codeJson(JsonCoder& json, UserAccount& account)
{
    json("uid", account.uid);
    json("email", account.email);
    json("phone", account.phone);
    json("displayName", account.displayName);
    json("password", account.password);
    json("avatar", account.avatar);
    json("language", account.language);
    json("services", account.services);
    json("socialAccounts", account.socialAccounts);
}

void codeJson(JsonCoder& json, BindSocialAccountResult& result)
{
    // The "status" key chooses the alternative: "Success" goes to `codeBound`, and "Error", not
    // "Fail", to `codeNotBound`.
    json.oneOf("status", result.value, When<BindSocialAccountResult::Success>{"Success", codeBound},
               When<BindSocialAccountResult::Fail>{"Error", codeNotBound});
}

void codeJson(JsonCoder& json, UnauthorizedAccount& account)
{
    json("uid", account.uid);
    json("title", account.title);
    json("logoUrl", account.logoUrl);
    // May stay unset, which `needsMigration` takes as false.
    json("migrationRequired", account.migrationRequired);
    json("services", account.services);
}

void codeJson(JsonCoder& json, Scope& scope)
{
    json("id", scope.id);
    json("titles", scope.titles);
}

void codeJson(JsonCoder& json, ApplicationInfo& application)
{
    json("title", application.title);
    json("scopes", application.scopes);
}

void codeJson(JsonCoder& json, CountryCallingCode& country)
{
    json("phonePrefix", country.phonePrefix);
    json("countryCode", country.countryCode);
    json("title", country.title);
}

void codeJson(JsonCoder& json, PrefilledPhone& phone)
{
    json("value", phone.value);
    json("countryCallingCode", phone.countryCallingCode);
}

} // namespace quorvex
