/*
 * Maps the bodies and answers of the two partner-token calls to their JSON keys. Both requests use
 * the same keys, while the answers have nothing in common.
 */
#include "Api/ApiMethods/AuxAuthorizationMethods.h"

namespace quorvex {

void codeJson(JsonCoder& json, AuxAuthorization::Body& body)
{
    json("clientId", body.clientId);
    json("scopes", body.scopes);
}

void codeJson(JsonCoder& json, AuxAuthorization& answer)
{
    json("accessToken", answer.accessToken);
    json("expireAt", answer.expireAt);
}

void codeJson(JsonCoder& json, AuxAuthorizationIssueInfo::Body& body)
{
    json("clientId", body.clientId);
    json("scopes", body.scopes);
}

void codeJson(JsonCoder& json, AuxAuthorizationIssueInfo& answer)
{
    json("title", answer.title);
    // Goes through lossyArray, unlike the plain string list in the request.
    json.lossyArray("scopes", answer.scopes);
}

} // namespace quorvex
