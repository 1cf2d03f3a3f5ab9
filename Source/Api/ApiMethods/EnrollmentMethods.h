/*
 * Describes registration as one starting POST and a set of step POSTs, all under the client's
 * authorization, since they use no user token. The start may also return a tmxSessionId; steps
 * return only the process.
 */
#pragma once

// The methods of the registration process.

#include "Api/ApiMethods/MethodShape.h"
#include "Models/RequestBodies.h"

namespace quorvex {

struct Enrollment : StartAnswer<EnrollmentProcess> {
    using Method = PlainMethod<Answer, Credential::client, "enrollment", EnrollmentType>;
};

// With id 42, "confirm-email/resend" becomes enrollment/42/confirm-email/resend. A step without a
// body type sends an empty array.
template <PathLiteral suffix, class Body = NoBody>
using EnrollmentStep = StepMethod<StepAnswer<EnrollmentProcess>, Credential::client, "enrollment", suffix, Body>;

// Sends the number and its countryCode as separate members, not as a single value.
struct EnrollmentSetPhone : StepAnswer<EnrollmentProcess> {
    using Method = EnrollmentStep<"set-phone", PhoneBody>;
};

struct EnrollmentConfirmPhone : StepAnswer<EnrollmentProcess> {
    using Method = EnrollmentStep<"confirm-phone", ValueBody>;
};

struct EnrollmentConfirmPhoneResend : StepAnswer<EnrollmentProcess> {
    using Method = EnrollmentStep<"confirm-phone/resend">;
};

struct EnrollmentSetPassword : StepAnswer<EnrollmentProcess> {
    using Method = EnrollmentStep<"set-password", ValueBody>;
};

struct EnrollmentSuggestAccountContinue : StepAnswer<EnrollmentProcess> {
    using Method = EnrollmentStep<"suggest-account/continue">;
};

struct EnrollmentSetEmail : StepAnswer<EnrollmentProcess> {
    using Method = EnrollmentStep<"set-email", ValueBody>;
};

struct EnrollmentConfirmEmail : StepAnswer<EnrollmentProcess> {
    using Method = EnrollmentStep<"confirm-email", ValueBody>;
};

struct EnrollmentConfirmEmailResend : StepAnswer<EnrollmentProcess> {
    using Method = EnrollmentStep<"confirm-email/resend">;
};

// The answer is an ordinary StepAnswer, so whatever this step yields has to be read from the
// returned process.
struct EnrollmentAcquireAuthorization : StepAnswer<EnrollmentProcess> {
    using Method = EnrollmentStep<"acquire-authorization">;
};

} // namespace quorvex
