#include "Api/ApiMethods/SocialAccountMethods.h"

namespace quorvex {

rest::ApiMethod DeleteSocialAccount::Method::apiMethod() const
{
    return makeApiMethod(rest::HttpMethod::delete_, {"account", "social-account", rawValue(service)},
                         authorizationHeader(Credential::user, oauthToken));
}

void codeJson(JsonCoder& json, SocialAccount::Request& request)
{
    json("oauthService", request.service);
    json("applicationId", request.applicationId);
    json("clientId", request.clientId);
    json("redirectUrl", request.redirectUrl);
}

} // namespace quorvex
