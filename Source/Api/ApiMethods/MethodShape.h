#pragma once

// The few shapes that all methods of the identity service have. A method is a response type, with its request value
// nested in it as `Method`:
//
//     session->perform(LoginEnterIdentifier::Method{authorization, processId, {identifier}})

#include "Api/Session/AuthCenterApiResponse.h"
#include "Models/Process.h"
#include "Platform/Rest/ApiMethod.h"

#include <algorithm>

namespace quorvex {

/// A fixed piece of a path, usable as a template argument.
template <std::size_t size>
struct PathLiteral {
    constexpr PathLiteral(const char (&literal)[size]) { std::copy_n(literal, size, text); }
    [[nodiscard]] QStringList segments() const { return QString(text).split('/', Qt::SkipEmptyParts); }

    char text[size]{};
};

/// What a method sends as "Authorization".
enum class Credential {
    client, ///< The client authorization value, unchanged.
    user,   ///< The user's OAuth token, as a bearer token.
};

[[nodiscard]] rest::Headers authorizationHeader(Credential kind, const QString& credential);

/// A call to `path` below the service's root. An undefined `body` makes a POST send an empty array, as the service
/// expects; other verbs send none.
[[nodiscard]] rest::ApiMethod makeApiMethod(rest::HttpMethod httpMethod, const QStringList& path, rest::Headers headers,
                                            const QJsonValue& body = QJsonValue::Undefined);

// Bodies

struct NoBody {};

struct ValueBody {
    QString value;
};

struct AccountBody {
    QString uid;
};

struct PhoneBody {
    QString phone;
    QString countryCode;
};

inline QJsonValue writeJson(const NoBody&)
{
    return QJsonValue::Undefined;
}
void codeJson(JsonCoder& json, ValueBody& body);
void codeJson(JsonCoder& json, AccountBody& body);
void codeJson(JsonCoder& json, PhoneBody& body);

// Requests

/// A request to a fixed path.
template <class Answer, Credential kind, PathLiteral path, class BodyType = NoBody,
          rest::HttpMethod httpMethod = rest::HttpMethod::post>
struct PlainMethod {
    using Response = Answer;
    using Body = BodyType;

    QString credential;
    Body body;

    [[nodiscard]] rest::ApiMethod apiMethod() const
    {
        return makeApiMethod(httpMethod, path.segments(), authorizationHeader(kind, credential), writeJson(body));
    }
};

/// A request to a running process, whose id stands between `resource` and `suffix`.
template <class Answer, Credential kind, PathLiteral resource, PathLiteral suffix, class BodyType = NoBody>
struct StepMethod {
    using Response = Answer;
    using Body = BodyType;

    QString credential;
    QString processId;
    Body body;

    [[nodiscard]] rest::ApiMethod apiMethod() const
    {
        return makeApiMethod(rest::HttpMethod::post, resource.segments() << processId << suffix.segments(),
                             authorizationHeader(kind, credential), writeJson(body));
    }
};

// Answers

template <class ProcessValue>
struct StartAnswer : AuthCenterApiResponse<StartAnswer<ProcessValue>> {
    ProcessValue process;
    std::optional<QString> tmxSessionId; ///< For the session profiler.

    friend void codeJson(JsonCoder& json, StartAnswer& answer)
    {
        json("process", answer.process);
        json("tmxSessionId", answer.tmxSessionId);
    }
};

template <class ProcessValue>
struct StepAnswer : AuthCenterApiResponse<StepAnswer<ProcessValue>> {
    ProcessValue process;

    friend void codeJson(JsonCoder& json, StepAnswer& answer) { json("process", answer.process); }
};

/// The account itself is the whole body.
struct AccountAnswer : AuthCenterApiResponse<AccountAnswer> {
    UserAccount userAccount;
};

/// Any object is success, unless it holds an error: with nothing to decode, nothing else could tell the two apart.
struct EmptyAnswer : AuthCenterApiResponse<EmptyAnswer> {};

void codeJson(JsonCoder& json, AccountAnswer& answer);
void codeJson(JsonCoder& json, EmptyAnswer& answer);

} // namespace quorvex
