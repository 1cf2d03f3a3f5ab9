#pragma once

// The service's typed answers for the statuses other than 200, and our own failures to understand an answer.

#include <Quorvex/Error.h>
#include <Quorvex/QuorvexError.h>

#include <optional>
#include <variant>
#include <vector>

namespace quorvex {

class JsonCoder;

/// Status 202: the service is still processing, and wants the same request again.
struct AcceptedError {
    enum class ErrorType { processingRequest };

    ErrorType type;
    qint64 retryAfter; ///< Milliseconds.
};

/// Status 400.
struct BadRequestError {
    enum class Rule { invalidStep, authorizationRevoked, invalidAccessCode, processExpired };

    struct SyntaxError {};
    struct IllegalParameters {
        std::vector<QString> parameterNames;
    };
    struct IllegalHeaders {
        std::vector<QString> headerNames;
    };
    struct RuleViolation {
        Rule rule;
    };

    std::variant<SyntaxError, IllegalParameters, IllegalHeaders, RuleViolation> value;
};

/// Status 403.
enum class ForbiddenError { invalidScope };

/// Status 500.
struct InternalServerError {
    enum class ErrorType { technicalError, serviceUnavailable };

    ErrorType type;
    std::optional<qint64> retryAfter; ///< Milliseconds.
    std::optional<QString> description;
};

struct DecodingError {
    enum class Code {
        unsupportedStatusCode, ///< The status is none of 200, 202, 400, 401, 403 and 500.
        invalidResponse,       ///< A 200 answer is neither the expected value nor an error.
        invalidErrorFormat,    ///< An error body is not the error of its status.
    };

    Code code;
    /// Why the body could not be read, where a key told: a `JsonError` or a `DateParserError`, whose path leads from
    /// the top of the body to the fault. It names keys, never values.
    std::optional<Error> cause;

    static const DecodingError unsupportedStatusCode, invalidResponse, invalidErrorFormat;

    /// The cause only explains.
    bool operator==(const DecodingError& other) const { return code == other.code; }
};

inline const DecodingError DecodingError::unsupportedStatusCode{Code::unsupportedStatusCode};
inline const DecodingError DecodingError::invalidResponse{Code::invalidResponse};
inline const DecodingError DecodingError::invalidErrorFormat{Code::invalidErrorFormat};

constexpr auto rawValues(AcceptedError::ErrorType)
{
    return std::array{"ProcessingRequest"};
}

constexpr auto rawValues(BadRequestError::Rule)
{
    return std::array{"InvalidStep", "AuthorizationRevoked", "InvalidAccessCode", "ProcessExpired"};
}

constexpr auto rawValues(ForbiddenError)
{
    return std::array{"InvalidScope"};
}

constexpr auto rawValues(InternalServerError::ErrorType)
{
    return std::array{"TechnicalError", "ServiceUnavailable"};
}

void codeJson(JsonCoder& json, AcceptedError& error);
void codeJson(JsonCoder& json, BadRequestError& error);
void codeJson(JsonCoder& json, UnauthorizedError& error);
void codeJson(JsonCoder& json, ForbiddenError& error);
void codeJson(JsonCoder& json, InternalServerError& error);

QString describeError(const AcceptedError& error);
QString describeError(const BadRequestError& error);
QString describeError(ForbiddenError error);
QString describeError(const InternalServerError& error);
QString describeError(const DecodingError& error);

/// Whether the service refused a value that the request carried.
[[nodiscard]] bool isIllegalParameters(const Error& error);

[[nodiscard]] bool isRuleViolation(const Error& error, BadRequestError::Rule rule);

} // namespace quorvex
