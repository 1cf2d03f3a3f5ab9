#include "Api/ApiMethods/WebAuthorizationMethods.h"

namespace quorvex {

void codeJson(JsonCoder& json, WebAuthorization::Body& body)
{
    json("targetUrl", body.targetUrl);
}

void codeJson(JsonCoder& json, WebAuthorization& answer)
{
    json("landingUrl", answer.landingUrl);
}

} // namespace quorvex
