/*
 * Codes the two halves of a provider sign-in: the parameters for opening its page, and the answer
 * sent back. Each public function hands its variant to oneOf with a tag per alternative. The
 * parameters have one static overload per struct that holds fields, while the answers share one
 * generic lambda. JsonCoder drives both directions, so the structs are taken by mutable reference.
 */
#include "Models/OauthCode.h"

#include "Models/Json.h"

namespace quorvex {

static void codeJson(JsonCoder& json, OauthCodeParameters::Sber& sber)
{
    json("responseType", sber.responseType);
    json("clientType", sber.clientType);
    json("clientId", sber.clientId);
    json("state", sber.state);
    json("nonce", sber.nonce);
    json("scope", sber.scope);
}

static void codeJson(JsonCoder& json, OauthCodeParameters::VKID& vk)
{
    json("clientId", vk.clientId);
    json("state", vk.state);
}

static void codeJson(JsonCoder& json, OauthCodeParameters::Esia& esia)
{
    json("clientId", esia.clientId);
    json("clientSecret", esia.clientSecret);
    json("scope", esia.scope);
    json("timestamp", esia.timestamp);
    json("state", esia.state);
    json("redirectUri", esia.redirectUri);
    json("responseType", esia.responseType);
    json("accessType", esia.accessType);
}

void codeJson(JsonCoder& json, OauthCodeParameters& parameters)
{
    using P = OauthCodeParameters;
    json.oneOf("service", parameters.value, When<P::Apple>{"Apple"}, When<P::Sber>{"Sber"}, When<P::VKID>{"Vk"},
               When<P::Esia>{"Esia"}, otherwise<P::Unknown>);
}

void codeJson(JsonCoder& json, EnterOauthCodeRequest& request)
{
    using R = EnterOauthCodeRequest;
    // Each requires test runs at compile time, so an answer codes just what its struct declares:
    // Apple gives code alone, Esia adds state, Sber also redirectUrl, Vk also sessionId. A field
    // under a new name stays out until it is tested here.
    constexpr auto allItHas = [](JsonCoder& keys, auto& answer) {
        keys("code", answer.code);
        if constexpr (requires { answer.state; })
            keys("state", answer.state);
        if constexpr (requires { answer.redirectUrl; })
            keys("redirectUrl", answer.redirectUrl);
        if constexpr (requires { answer.sessionId; })
            keys("sessionId", answer.sessionId);
    };
    json.oneOf("oauthService", request.value, When<R::Apple>{"Apple", allItHas}, When<R::Sber>{"Sber", allItHas},
               When<R::Vk>{"Vk", allItHas}, When<R::Esia>{"Esia", allItHas});
}

} // namespace quorvex
