#include "Api/Errors/StatusErrors.h"

#include "Models/Json.h"

#include <QJsonDocument>

namespace quorvex {
namespace {

/// For the errors that are a bare enumeration here, and an object with a "type" on the wire.
template <class Enum>
void codeTypeAlone(JsonCoder& json, Enum& error)
{
    QString type = rawValue(error);
    json("type", type);
    const std::optional<Enum> known = fromRawValue<Enum>(type);
    if (!known)
        throw JsonError{JsonError::Reason::dataCorrupted, "type"};
    error = *known;
}

template <class Case>
const Case* badRequestCase(const Error& error)
{
    const auto* badRequest = error.as<BadRequestError>();
    return badRequest ? std::get_if<Case>(&badRequest->value) : nullptr;
}

} // namespace

void codeJson(JsonCoder& json, AcceptedError& error)
{
    json("type", error.type);
    json("retryAfter", error.retryAfter);
}

void codeJson(JsonCoder& json, BadRequestError& error)
{
    using E = BadRequestError;
    constexpr auto parameters = [](JsonCoder& keys, auto& data) { keys("parameterNames", data.parameterNames); };
    constexpr auto headers = [](JsonCoder& keys, auto& data) { keys("headerNames", data.headerNames); };
    constexpr auto rule = [](JsonCoder& keys, auto& data) { keys("rule", data.rule); };
    json.oneOf("type", error.value, When<E::SyntaxError>{"SyntaxError"},
               When<E::IllegalParameters>{"IllegalParameters", parameters},
               When<E::IllegalHeaders>{"IllegalHeaders", headers}, When<E::RuleViolation>{"RuleViolation", rule});
}

void codeJson(JsonCoder& json, UnauthorizedError& error)
{
    codeTypeAlone(json, error);
}

void codeJson(JsonCoder& json, ForbiddenError& error)
{
    codeTypeAlone(json, error);
}

void codeJson(JsonCoder& json, InternalServerError& error)
{
    json("type", error.type);
    json("retryAfter", error.retryAfter);
    json("description", error.description);
}

QString describeError(const AcceptedError&)
{
    return "The service is still processing the request";
}

QString describeError(const BadRequestError& error)
{
    return "Bad request: " + QJsonDocument(writeJson(error).toObject()).toJson(QJsonDocument::Compact);
}

QString describeError(UnauthorizedError error)
{
    return "Unauthorized: " + rawValue(error);
}

QString describeError(ForbiddenError error)
{
    return "Forbidden: " + rawValue(error);
}

QString describeError(const InternalServerError& error)
{
    return "The service failed: " + rawValue(error.type);
}

QString describeError(const DecodingError& error)
{
    constexpr std::array reasons{"The answer has an unsupported status", "The answer is not what the method expects",
                                 "The answer holds an unreadable error"};
    const QString reason = reasons.at(static_cast<std::size_t>(error.code));
    return error.cause ? reason + " (" + error.cause->description() + ')' : reason;
}

QString describeError(QuorvexError error)
{
    constexpr std::array reasons{"The authorization was revoked", "The token is not valid",
                                 "The access code is not valid"};
    return reasons.at(static_cast<std::size_t>(error));
}

bool isIllegalParameters(const Error& error)
{
    return badRequestCase<BadRequestError::IllegalParameters>(error) != nullptr;
}

bool isRuleViolation(const Error& error, BadRequestError::Rule rule)
{
    const auto* violation = badRequestCase<BadRequestError::RuleViolation>(error);
    return violation && violation->rule == rule;
}

} // namespace quorvex
