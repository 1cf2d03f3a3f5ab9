#pragma once

// The methods of the change of phone. A "forgot" says that the user cannot complete the step.

#include "Api/ApiMethods/MethodShape.h"

namespace quorvex {

struct AccountPhone : StartAnswer<ChangePhoneProcess> {
    using Method = PlainMethod<Answer, Credential::user, "account/phone">;
};

template <PathLiteral suffix, class Body = NoBody>
using AccountPhoneStep = StepMethod<StepAnswer<ChangePhoneProcess>, Credential::user, "account/phone", suffix, Body>;

struct AccountPhoneConfirmPhone : StepAnswer<ChangePhoneProcess> {
    using Method = AccountPhoneStep<"confirm-phone", ValueBody>;
};

struct AccountPhoneConfirmPhoneResend : StepAnswer<ChangePhoneProcess> {
    using Method = AccountPhoneStep<"confirm-phone/resend">;
};

struct AccountPhoneConfirmPhoneForgot : StepAnswer<ChangePhoneProcess> {
    using Method = AccountPhoneStep<"confirm-phone/forgot">;
};

struct AccountPhoneSetPhone : StepAnswer<ChangePhoneProcess> {
    using Method = AccountPhoneStep<"set-phone", PhoneBody>;
};

} // namespace quorvex
