/*
 * Codes the bodies that start a process or answer one of its steps. Each public overload passes
 * its variant to oneOf, which pairs an alternative with a tag under "type"; the alternative's keys
 * come from a static overload or from originAlone. None of the variants has an Unknown case, so no
 * fallback is given.
 */
#include "Models/RequestBodies.h"

#include "Models/Json.h"

namespace quorvex {

// Serves three unrelated structs whose only field is origin, so its parameter is generic.
// LoginType::Identifier has a second field and therefore an overload of its own.
static constexpr auto originAlone = [](JsonCoder& json, auto& start) { json("origin", start.origin); };

static void codeJson(JsonCoder& json, LoginType::Identifier& start)
{
    json("origin", start.origin);
    json("loginOauthProcessId", start.loginOauthProcessId);
}

static void codeJson(JsonCoder& json, LoginType::Enrollment& start)
{
    json("enrollmentId", start.enrollmentId);
    json("uid", start.uid);
}

static void codeJson(JsonCoder& json, LoginType::Oauth& start)
{
    json("origin", start.origin);
    // The key differs from the field's name: service travels as oauthService, the key that also
    // tags the provider in EnterOauthCodeRequest.
    json("oauthService", start.service);
    json("applicationId", start.applicationId);
    json("redirectUrl", start.redirectUrl);
}

void codeJson(JsonCoder& json, LoginType& type)
{
    json.oneOf("type", type.value, When<LoginType::Identifier>{"Identifier"}, When<LoginType::Enrollment>{"Enrollment"},
               When<LoginType::Oauth>{"Oauth"});
}

static void codeJson(JsonCoder& json, EnrollmentType::LoginOauth& start)
{
    json("loginOauthProcessId", start.loginOauthProcessId);
}

void codeJson(JsonCoder& json, EnrollmentType& type)
{
    json.oneOf("type", type.value, When<EnrollmentType::Identifier>{"Identifier", originAlone},
               When<EnrollmentType::LoginOauth>{"LoginOauth"});
}

static void codeJson(JsonCoder& json, MigrationType::Login& start)
{
    // The key names the process that led here, loginProcessId or enrollmentProcessId, while uid is
    // common to both.
    json("loginProcessId", start.loginProcessId);
    json("uid", start.uid);
}

static void codeJson(JsonCoder& json, MigrationType::Enrollment& start)
{
    json("enrollmentProcessId", start.enrollmentProcessId);
    json("uid", start.uid);
}

void codeJson(JsonCoder& json, MigrationType& type)
{
    json.oneOf("type", type.value, When<MigrationType::Login>{"Login"}, When<MigrationType::Enrollment>{"Enrollment"},
               When<MigrationType::Soft>{"Soft", originAlone});
}

void codeJson(JsonCoder& json, PasswordRecoveryType& type)
{
    json.oneOf("type", type.value, When<PasswordRecoveryType::Identifier>{"Identifier", originAlone});
}

// Shared by the phone and e-mail choices. Only the id goes back, not the title that the suggestion
// was shown with.
static void codeJson(JsonCoder& json, ChosenSuggestion& choice)
{
    json("id", choice.id);
}

static void codeJson(JsonCoder& json, SetPhoneType::Raw& entry)
{
    json("phone", entry.phone);
    json("countryCode", entry.countryCode);
}

void codeJson(JsonCoder& json, SetPhoneType& type)
{
    // A choice with id "7" becomes {"type":"Suggestion","id":"7"}, while typed input becomes
    // {"type":"Raw"} with phone and countryCode beside it.
    json.oneOf("type", type.value, When<SetPhoneType::Raw>{"Raw"}, When<ChosenSuggestion>{"Suggestion"});
}

static void codeJson(JsonCoder& json, SetEmailType::Raw& entry)
{
    // The key is value, not email, unlike the phone entry, whose key is phone.
    json("value", entry.value);
}

void codeJson(JsonCoder& json, SetEmailType& type)
{
    json.oneOf("type", type.value, When<SetEmailType::Raw>{"Raw"}, When<ChosenSuggestion>{"Suggestion"});
}

} // namespace quorvex
