#pragma once

// The method that turns a web address into one that opens signed in.

#include "Api/ApiMethods/MethodShape.h"

namespace quorvex {

struct WebAuthorization : AuthCenterApiResponse<WebAuthorization> {
    struct Body {
        QUrl targetUrl;
    };
    using Method = PlainMethod<Answer, Credential::user, "web-authorization", Body>;

    QUrl landingUrl;
};

void codeJson(JsonCoder& json, WebAuthorization::Body& body);
void codeJson(JsonCoder& json, WebAuthorization& answer);

} // namespace quorvex
