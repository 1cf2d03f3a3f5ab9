/*
 * Describes login as a starting POST followed by step POSTs that carry the process id and the
 * client's authorization. Every step returns the updated LoginProcess, so one handler can deal
 * with any of them.
 */
#pragma once

// The methods of the login process.

#include "Api/ApiMethods/MethodShape.h"
#include "Models/RequestBodies.h"

namespace quorvex {

struct Login : StartAnswer<LoginProcess> {
    using Method = PlainMethod<Answer, Credential::client, "login", LoginType>;
};

// With id 42, "enter-password" becomes login/42/enter-password. Changing the credential kind here
// changes it for all steps, but not for the start, which names its own.
template <PathLiteral suffix, class Body = NoBody>
using LoginStep = StepMethod<StepAnswer<LoginProcess>, Credential::client, "login", suffix, Body>;

struct LoginEnterIdentifier : StepAnswer<LoginProcess> {
    using Method = LoginStep<"enter-identifier", ValueBody>;
};

struct LoginConfirmPhone : StepAnswer<LoginProcess> {
    using Method = LoginStep<"confirm-phone", ValueBody>;
};

struct LoginConfirmPhoneResend : StepAnswer<LoginProcess> {
    using Method = LoginStep<"confirm-phone/resend">;
};

struct LoginConfirmEmail : StepAnswer<LoginProcess> {
    using Method = LoginStep<"confirm-email", ValueBody>;
};

struct LoginConfirmEmailResend : StepAnswer<LoginProcess> {
    using Method = LoginStep<"confirm-email/resend">;
};

// Sends the chosen account under "uid", not under "value" as the neighbouring steps do.
struct LoginChooseAccount : StepAnswer<LoginProcess> {
    using Method = LoginStep<"choose-account", AccountBody>;
};

struct LoginEnterPassword : StepAnswer<LoginProcess> {
    using Method = LoginStep<"enter-password", ValueBody>;
};

struct LoginAcquireAuthorization : StepAnswer<LoginProcess> {
    using Method = LoginStep<"acquire-authorization">;
};

struct LoginEnterOauthCode : StepAnswer<LoginProcess> {
    using Method = LoginStep<"enter-oauth-code", EnterOauthCodeRequest>;
};

} // namespace quorvex
