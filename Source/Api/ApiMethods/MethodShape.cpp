/*
 * Turns the method shapes into REST calls: it prefixes the service root, builds the authorization
 * header and settles what a POST sends. It also maps the bodies and answers that many methods
 * share.
 */
#include "Api/ApiMethods/MethodShape.h"

#include "Api/Session/ApiSessionFactory.h"

namespace quorvex {

rest::Headers authorizationHeader(Credential kind, const QString& credential)
{
    return {{"Authorization", kind == Credential::user ? "Bearer " + credential : credential}};
}

rest::ApiMethod makeApiMethod(rest::HttpMethod httpMethod, const QStringList& path, rest::Headers headers,
                              const QJsonValue& body)
{
    // Split only once, on the first call. With it, the path "login" becomes api/varur/v1/login.
    static const QStringList root = PathLiteral("/api/varur/v1").segments();
    rest::ApiMethod method{.hostProviderKey = authCenterV1MethodsKey,
                           .httpMethod = httpMethod,
                           .path = root + path,
                           .headers = std::move(headers)};
    // Anything but an object, including the Undefined of NoBody, is replaced by an empty array;
    // for other verbs the body is ignored.
    if (httpMethod == rest::HttpMethod::post)
        method.parameters = body.isObject() ? QJsonDocument(body.toObject()) : QJsonDocument(QJsonArray());
    return method;
}

void codeJson(JsonCoder& json, ValueBody& body)
{
    json("value", body.value);
}

void codeJson(JsonCoder& json, AccountBody& body)
{
    json("uid", body.uid);
}

void codeJson(JsonCoder& json, PhoneBody& body)
{
    json("phone", body.phone);
    json("countryCode", body.countryCode);
}

void codeJson(JsonCoder& json, AccountAnswer& answer)
{
    // Passes the same coder on without a key, because the account's members sit at the top level.
    codeJson(json, answer.userAccount);
}

void codeJson(JsonCoder& json, EmptyAnswer&)
{
    if (json.object().value("error").isObject())
        throw JsonError{JsonError::Reason::dataCorrupted, "error"};
}

} // namespace quorvex
