/*
 * Declares a pair of inverse calls, both sent with the client's authorization rather than the
 * user's.
 */
#pragma once

// The methods that wrap an access token into a cryptogram, and unwrap it.

#include "Api/ApiMethods/MethodShape.h"

namespace quorvex {

struct Cryptogram : AuthCenterApiResponse<Cryptogram> {
    struct Body {
        QString hash;
        QString salt;
        // Travels in the body, because the "Authorization" header is taken up by the client
        // credential.
        QString accessToken;
    };
    using Method = PlainMethod<Answer, Credential::client, "cryptogram-auth", Body>;

    QString authCryptogram;
};

struct CryptogramValidate : AuthCenterApiResponse<CryptogramValidate> {
    struct Body {
        // Sent again along with the cryptogram; the answer returns only the token.
        QString hash;
        QString salt;
        QString authCryptogram;
    };
    using Method = PlainMethod<Answer, Credential::client, "cryptogram-auth/validate", Body>;

    QString accessToken;
};

void codeJson(JsonCoder& json, Cryptogram::Body& body);
void codeJson(JsonCoder& json, Cryptogram& answer);
void codeJson(JsonCoder& json, CryptogramValidate::Body& body);
void codeJson(JsonCoder& json, CryptogramValidate& answer);

} // namespace quorvex
