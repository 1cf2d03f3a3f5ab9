/*
 * Describes a process that one POST starts and later POSTs advance by its id. Every step decodes
 * into the same StepAnswer, so the process it returns is the caller's source for the current
 * state.
 */
#pragma once

// The methods of the change of e-mail. A "forgot" says that the user cannot complete the step.

#include "Api/ApiMethods/MethodShape.h"

namespace quorvex {

struct AccountEmail : StartAnswer<ChangeEmailProcess> {
    using Method = PlainMethod<Answer, Credential::user, "account/email">;
};

// The process id goes between the two paths: with id 42, "confirm-phone/resend" becomes
// account/email/42/confirm-phone/resend. The response type is fixed here, so a member added to a
// single step's struct would not be decoded.
template <PathLiteral suffix, class Body = NoBody>
using AccountEmailStep = StepMethod<StepAnswer<ChangeEmailProcess>, Credential::user, "account/email", suffix, Body>;

struct AccountEmailEnterPassword : StepAnswer<ChangeEmailProcess> {
    using Method = AccountEmailStep<"enter-password", ValueBody>;
};

struct AccountEmailConfirmPhone : StepAnswer<ChangeEmailProcess> {
    using Method = AccountEmailStep<"confirm-phone", ValueBody>;
};

// Needs no value, so NoBody applies and the POST carries an empty array.
struct AccountEmailConfirmPhoneResend : StepAnswer<ChangeEmailProcess> {
    using Method = AccountEmailStep<"confirm-phone/resend">;
};

struct AccountEmailConfirmPhoneForgot : StepAnswer<ChangeEmailProcess> {
    using Method = AccountEmailStep<"confirm-phone/forgot">;
};

struct AccountEmailSetEmail : StepAnswer<ChangeEmailProcess> {
    using Method = AccountEmailStep<"set-email", ValueBody>;
};

struct AccountEmailConfirmEmail : StepAnswer<ChangeEmailProcess> {
    using Method = AccountEmailStep<"confirm-email", ValueBody>;
};

struct AccountEmailConfirmEmailResend : StepAnswer<ChangeEmailProcess> {
    using Method = AccountEmailStep<"confirm-email/resend">;
};

struct AccountEmailConfirmEmailForgot : StepAnswer<ChangeEmailProcess> {
    using Method = AccountEmailStep<"confirm-email/forgot">;
};

} // namespace quorvex
