#pragma once

// The methods of the password recovery.

#include "Api/ApiMethods/MethodShape.h"
#include "Models/RequestBodies.h"

namespace quorvex {

struct PasswordRecovery : StartAnswer<PasswordRecoveryProcess> {
    using Method = PlainMethod<Answer, Credential::client, "password-recovery", PasswordRecoveryType>;
};

template <PathLiteral suffix, class Body = NoBody>
using PasswordRecoveryStep =
    StepMethod<StepAnswer<PasswordRecoveryProcess>, Credential::client, "password-recovery", suffix, Body>;

struct PasswordRecoveryEnterPhone : StepAnswer<PasswordRecoveryProcess> {
    using Method = PasswordRecoveryStep<"enter-phone", ValueBody>;
};

struct PasswordRecoveryChooseAccount : StepAnswer<PasswordRecoveryProcess> {
    using Method = PasswordRecoveryStep<"choose-account", AccountBody>;
};

struct PasswordRecoveryConfirmPhone : StepAnswer<PasswordRecoveryProcess> {
    using Method = PasswordRecoveryStep<"confirm-phone", ValueBody>;
};

struct PasswordRecoveryConfirmPhoneResend : StepAnswer<PasswordRecoveryProcess> {
    using Method = PasswordRecoveryStep<"confirm-phone/resend">;
};

struct PasswordRecoveryConfirmEmail : StepAnswer<PasswordRecoveryProcess> {
    using Method = PasswordRecoveryStep<"confirm-email", ValueBody>;
};

struct PasswordRecoveryConfirmEmailResend : StepAnswer<PasswordRecoveryProcess> {
    using Method = PasswordRecoveryStep<"confirm-email/resend">;
};

struct PasswordRecoverySetPassword : StepAnswer<PasswordRecoveryProcess> {
    using Method = PasswordRecoveryStep<"set-password", ValueBody>;
};

} // namespace quorvex
