/*
 * Lists the JSON keys of the steps and of the pieces they share. These overloads are the default
 * form of a step; the process tables replace or extend some of them where a process sends other
 * keys. Most steps are plain key lists, but the ways to enter a phone or e-mail need the wrapping
 * and null check of the helpers at the top.
 */
#include "Models/Steps.h"

#include "Models/Json.h"

namespace quorvex {

/// One way of input. It may be left out, but null is no way of leaving it out.
static void rejectNullOffer(const JsonCoder& json, const char* key)
{
    // A missing key reads as undefined, for which isNull is false. So {} passes, while
    // {"raw":null} throws with raw as the key.
    if (json.object().value(QLatin1String(key)).isNull())
        throw JsonError{JsonError::Reason::valueNotFound, key};
}

/// An optional list that the service wraps in an object of its own: {key: {listKey: [...]}}.
template <class T>
static void codeWrappedList(JsonCoder& json, const char* key, const char* listKey, std::optional<std::vector<T>>& list)
{
    std::optional<QJsonObject> wrapper;
    // A list that is present but empty still gets its wrapper, {"items":[]}, so it stays distinct
    // from a way of input that is not offered.
    if (list)
        wrapper = QJsonObject{{listKey, writeJson(*list)}};
    json(key, wrapper);
    // The optional alone cannot tell a null from a missing key, so the check looks at the object
    // itself, before the list is read.
    rejectNullOffer(json, key);
    // Only reading has to unpack the wrapper. emplace first puts an empty list in place, then
    // readJson fills it; nesting readUnder follows the two keys down to the list.
    if (json.isReading() && wrapper)
        readUnder(key, [&] { readUnder(listKey, [&] { readJson(wrapper->value(listKey), list.emplace()); }); });
}

static void codeJson(JsonCoder& json, Suggestion& suggestion)
{
    json("id", suggestion.id);
    json("title", suggestion.title);
}

static void codeJson(JsonCoder& json, PhoneInputType& input)
{
    codeWrappedList(json, "suggestion", "items", input.suggestion);
    // For a phone, raw wraps the calling codes: {"raw":{"countryCallingCodes":[...]}}.
    codeWrappedList(json, "raw", "countryCallingCodes", input.raw);
}

static void codeJson(JsonCoder& json, EmailInputType& input)
{
    codeWrappedList(json, "suggestion", "items", input.suggestion);
    // For an e-mail, raw has no list inside, so it is coded directly and needs its own null check.
    json("raw", input.raw);
    rejectNullOffer(json, "raw");
}

void codeJson(JsonCoder& json, ConfirmInformation& information)
{
    json("validUntil", information.validUntil);
    json("nextResendFrom", information.nextResendFrom);
    json("secretLength", information.secretLength);
    json("attemptsLeft", information.attemptsLeft);
}

namespace step {

void codeJson(JsonCoder& json, ConfirmPhone& step)
{
    // Coded on the same coder, not under a key, so the four confirmation keys lie beside phone in
    // one object. The current-account flag is left to the phone change process.
    codeJson(json, step.confirmInformation);
    json("phone", step.phone);
}

void codeJson(JsonCoder& json, ConfirmEmail& step)
{
    codeJson(json, step.confirmInformation);
    json("email", step.email);
}

void codeJson(JsonCoder& json, ChooseAccount& step)
{
    json("accounts", step.accounts);
}

void codeJson(JsonCoder& json, SuggestAccount& step)
{
    json("accounts", step.accounts);
}

void codeJson(JsonCoder& json, EnterPassword& step)
{
    json("account", step.account);
}

void codeJson(JsonCoder& json, SetPassword& step)
{
    json("isEmailSet", step.isEmailSet);
}

void codeJson(JsonCoder& json, SetPhone& step)
{
    json("countryCallingCodes", step.countryCallingCodes);
    json("prefilledPhone", step.prefilledPhone);
}

void codeJson(JsonCoder& json, SetEmail& step)
{
    json("prefilledEmail", step.prefilledEmail);
}

void codeJson(JsonCoder& json, PickOrSetPhone& step)
{
    json("inputType", step.inputType);
}

void codeJson(JsonCoder& json, PickOrSetEmail& step)
{
    json("inputType", step.inputType);
}

void codeJson(JsonCoder& json, AcquireAuthorization& step)
{
    json("applicationInfo", step.applicationInfo);
}

void codeJson(JsonCoder& json, EnterOauthCode& step)
{
    json("oauthCodeParameters", step.parameters);
}

void codeJson(JsonCoder& json, SignInSuccess& step)
{
    json("accessToken", step.accessToken);
    json.tolerant("bindSocialAccountResult", step.bindSocialAccountResult);
}

void codeJson(JsonCoder& json, Success& step)
{
    json("account", step.account);
}

void codeJson(JsonCoder& json, Failure& step)
{
    // The error has an object of its own, so its "type" tag stays apart from the "step" tag of the
    // process.
    json("error", step.error);
}

} // namespace step
} // namespace quorvex
