#pragma once

#include "Models/Json.h"
#include "Platform/Rest/Http.h"

#include <Quorvex/Error.h>

namespace quorvex {

/// The one typed error of an answer that is not the expected value. `body` is its top-level object, if it has one;
/// `valueFailure`, why it is not the value, if it was read as one.
[[nodiscard]] Error makeAuthCenterApiError(int status, const std::optional<QJsonObject>& body,
                                           const std::optional<Error>& valueFailure = std::nullopt);

/// The base of every response type, and the one place where an answer becomes a value or an error.
template <class Self>
struct AuthCenterApiResponse {
    /// The type that is decoded. Methods that share the shape of their answer share this type.
    using Answer = Self;

    static Result<Self> processResponse(const Result<rest::HttpResponse>& exchange)
    {
        if (exchange.isLeft())
            return exchange.left();
        const rest::HttpResponse& response = exchange.right();
        const std::optional<QJsonObject> body = parseJsonObject(response.body);
        if (response.status != 200 || !body)
            return makeAuthCenterApiError(response.status, body);
        Result<Self> value = readJsonResult<Self>(*body);
        if (value.isRight())
            return value; // Moved: a list of thousands of accounts is not copied.
        return makeAuthCenterApiError(response.status, body, value.left());
    }
};

} // namespace quorvex
