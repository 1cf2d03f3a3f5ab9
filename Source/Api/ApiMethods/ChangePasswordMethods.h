/*
 * Describes a process started by one POST and advanced by step POSTs that carry its id and the
 * user's token. Steps that submit something send a ValueBody; the "resend" and "forgot" steps send
 * an empty array. Each answer brings back the process, whichever step was called.
 */
#pragma once

// The methods of the change of password. A "forgot" says that the user cannot complete the step.

#include "Api/ApiMethods/MethodShape.h"

namespace quorvex {

struct AccountPassword : StartAnswer<ChangePasswordProcess> {
    using Method = PlainMethod<Answer, Credential::user, "account/password">;
};

// The suffix may hold several segments: with id 42, "enter-password/forgot" gives
// account/password/42/enter-password/forgot. StepAnswer is fixed as the response for all steps, so
// the structs below add only a path and a body type.
template <PathLiteral suffix, class Body = NoBody>
using AccountPasswordStep =
    StepMethod<StepAnswer<ChangePasswordProcess>, Credential::user, "account/password", suffix, Body>;

struct AccountPasswordEnterPassword : StepAnswer<ChangePasswordProcess> {
    using Method = AccountPasswordStep<"enter-password", ValueBody>;
};

struct AccountPasswordEnterPasswordForgot : StepAnswer<ChangePasswordProcess> {
    using Method = AccountPasswordStep<"enter-password/forgot">;
};

struct AccountPasswordConfirmPhone : StepAnswer<ChangePasswordProcess> {
    using Method = AccountPasswordStep<"confirm-phone", ValueBody>;
};

struct AccountPasswordConfirmPhoneResend : StepAnswer<ChangePasswordProcess> {
    using Method = AccountPasswordStep<"confirm-phone/resend">;
};

struct AccountPasswordConfirmPhoneForgot : StepAnswer<ChangePasswordProcess> {
    using Method = AccountPasswordStep<"confirm-phone/forgot">;
};

struct AccountPasswordConfirmEmail : StepAnswer<ChangePasswordProcess> {
    using Method = AccountPasswordStep<"confirm-email", ValueBody>;
};

struct AccountPasswordConfirmEmailResend : StepAnswer<ChangePasswordProcess> {
    using Method = AccountPasswordStep<"confirm-email/resend">;
};

struct AccountPasswordConfirmEmailForgot : StepAnswer<ChangePasswordProcess> {
    using Method = AccountPasswordStep<"confirm-email/forgot">;
};

struct AccountPasswordSetPassword : StepAnswer<ChangePasswordProcess> {
    using Method = AccountPasswordStep<"set-password", ValueBody>;
};

} // namespace quorvex
