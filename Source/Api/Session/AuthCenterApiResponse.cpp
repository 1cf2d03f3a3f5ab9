#include "Api/Session/AuthCenterApiResponse.h"

#include "Api/Errors/ProcessError.h"
#include "Api/Errors/StatusErrors.h"

namespace quorvex {
namespace {

/// Reads the body's "error", whose keys the cause of a failure names from the top of the body.
template <class TypedError>
Error readError(const QJsonValue& json)
{
    const Result<TypedError> error = catchingJsonErrors([&] {
        TypedError read{};
        readUnder("error", [&] { readJson(json, read); });
        return read;
    });
    return error.isRight() ? Error(error.right())
                           : DecodingError{DecodingError::Code::invalidErrorFormat, error.left()};
}

Error errorOfStatus(int status, const QJsonValue& json, const std::optional<Error>& valueFailure)
{
    switch (status) {
    case 200:
        return json.isObject() ? readError<ProcessError>(json)
                               : DecodingError{DecodingError::Code::invalidResponse, valueFailure};
    case 202:
        return readError<AcceptedError>(json);
    case 400:
        return readError<BadRequestError>(json);
    case 401:
        return readError<UnauthorizedError>(json);
    case 403:
        return readError<ForbiddenError>(json);
    case 500:
        return readError<InternalServerError>(json);
    default:
        return DecodingError::unsupportedStatusCode;
    }
}

std::optional<QuorvexError> makeQuorvexError(const Error& error)
{
    if (isRuleViolation(error, BadRequestError::Rule::authorizationRevoked))
        return QuorvexError::authorizationRevoked;
    if (isRuleViolation(error, BadRequestError::Rule::invalidAccessCode))
        return QuorvexError::invalidAccessCode;
    if (error.is(UnauthorizedError::invalidToken))
        return QuorvexError::invalidToken;
    return std::nullopt;
}

} // namespace

Error makeAuthCenterApiError(int status, const std::optional<QJsonObject>& body,
                             const std::optional<Error>& valueFailure)
{
    const Error error = errorOfStatus(status, body ? body->value("error") : QJsonValue(), valueFailure);
    const std::optional<QuorvexError> lostAuthorization = makeQuorvexError(error);
    return lostAuthorization ? Error(*lostAuthorization) : error;
}

} // namespace quorvex
