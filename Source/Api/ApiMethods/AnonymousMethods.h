/*
 * Describes GET requests that carry neither headers nor a body, together with the answers they
 * decode into.
 */
#pragma once

// The two methods that need no credential.

#include "Api/ApiMethods/MethodShape.h"

namespace quorvex {

// Holds no data, so a request is just Method{}. The empty header list is what leaves
// "Authorization" out; PlainMethod would add it.
template <class Answer, PathLiteral path>
struct AnonymousMethod {
    using Response = Answer;

    [[nodiscard]] rest::ApiMethod apiMethod() const
    {
        return makeApiMethod(rest::HttpMethod::get, path.segments(), {});
    }
};

struct InstallationIdentifier : AuthCenterApiResponse<InstallationIdentifier> {
    using Method = AnonymousMethod<Answer, "installation-identifier">;

    QString value;
};

struct UnixTime : AuthCenterApiResponse<UnixTime> {
    using Method = AnonymousMethod<Answer, "unix-time">;

    quint64 value = 0; ///< Seconds since 1970.
};

void codeJson(JsonCoder& json, InstallationIdentifier& answer);
void codeJson(JsonCoder& json, UnixTime& answer);

} // namespace quorvex
