#pragma once

// The methods that confirm a sign-in which another device started with a QR code.

#include "Api/ApiMethods/MethodShape.h"

namespace quorvex {

template <class Answer, PathLiteral suffix>
using SigninQrStep = StepMethod<Answer, Credential::user, "signin/qr", suffix>;

struct SigninQrCheckProcess : AuthCenterApiResponse<SigninQrCheckProcess> {
    using Method = SigninQrStep<Answer, "check">;

    std::optional<QString> geolocation;
    QString ipAddress;
    std::optional<QString> application;
};

struct SigninQrAccept : EmptyAnswer {
    using Method = SigninQrStep<Answer, "accept">;
};

struct SigninQrDecline : EmptyAnswer {
    using Method = SigninQrStep<Answer, "decline">;
};

void codeJson(JsonCoder& json, SigninQrCheckProcess& answer);

} // namespace quorvex
