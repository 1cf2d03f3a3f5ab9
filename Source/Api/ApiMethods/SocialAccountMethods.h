#pragma once

// The methods that bind an outside provider's account to the profile, and remove it.

#include "Api/ApiMethods/MethodShape.h"

namespace quorvex {

struct SocialAccount : StartAnswer<ConnectSocialAccountProcess> {
    struct Request {
        OauthServiceProvider service;
        QString applicationId;
        QString clientId;
        std::optional<QString> redirectUrl; ///< For the state identity provider only.
    };
    using Method = PlainMethod<Answer, Credential::user, "account/social-account", Request>;
};

struct SocialAccountEnterOauthCode : StepAnswer<ConnectSocialAccountProcess> {
    using Method =
        StepMethod<Answer, Credential::user, "account/social-account", "enter-oauth-code", EnterOauthCodeRequest>;
};

struct DeleteSocialAccount : AccountAnswer {
    struct Method {
        using Response = Answer;

        QString oauthToken;
        OauthServiceProvider service;

        [[nodiscard]] rest::ApiMethod apiMethod() const;
    };
};

void codeJson(JsonCoder& json, SocialAccount::Request& request);

} // namespace quorvex
