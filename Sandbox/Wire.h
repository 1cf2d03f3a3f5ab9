// The service's JSON: reading requests, refusing them, and writing the values that many answers share.
#pragma once

#include <Sandbox/Sandbox.h>
#include <nlohmann/json.hpp>

namespace quorvex::sandbox {

using Json = nlohmann::json;
using Time = std::chrono::system_clock::time_point;

/// Thrown to end a request with an error body.
struct Refusal {
    int status;
    Json error;
};

/// An error that the person can correct; the process stays at its step.
Refusal stepError(const char* type, Json details = Json::object());
Refusal illegalParameter(const char* name);
Refusal ruleViolation(const char* rule);
Refusal unauthorized(const char* type);

// Each of these reads a required member of a body, and refuses the request if it is missing or malformed.
std::string text(const Json& body, const char* key);
std::string oneOf(const Json& body, const char* key, std::initializer_list<std::string_view> allowed);
std::string emailIn(const Json& body);
/// The "value" as a person types a phone, with or without a country prefix.
std::string typedPhoneIn(const Json& body);
/// The national "phone" with the prefix of its "countryCode".
std::string nationalPhoneIn(const Json& body);

/// Refuses the request if there is no such provider.
Provider providerNamed(const std::string& name);
std::string nameOf(Provider provider);

std::string dateText(Time time);
Json countryCallingCodes();
Json scopeJson(const std::string& id);
Json socialAccountJson(Provider provider, Identity identity);
/// The account as its signed-in owner sees it.
Json profileJson(const Account& account, const Addresses& addresses);
/// The account as it is offered before sign-in.
Json candidateJson(const Account& account, const Addresses& addresses);

} // namespace quorvex::sandbox
