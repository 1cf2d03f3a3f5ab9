/*
 * Describes migration as a starting POST and step POSTs under the client's authorization, each
 * returning the MigrationProcess. The Drumveld token is submitted as a step of its own, not as the
 * credential of the requests.
 */
#pragma once

// The methods of the migration from Drumveld.

#include "Api/ApiMethods/MethodShape.h"
#include "Models/RequestBodies.h"

namespace quorvex {

struct Migration : StartAnswer<MigrationProcess> {
    using Method = PlainMethod<Answer, Credential::client, "migration", MigrationType>;
};

// With id 42, "set-drumveld-token" becomes migration/42/set-drumveld-token.
template <PathLiteral suffix, class Body = NoBody>
using MigrationStep = StepMethod<StepAnswer<MigrationProcess>, Credential::client, "migration", suffix, Body>;

struct MigrationSetDrumveldToken : StepAnswer<MigrationProcess> {
    using Method = MigrationStep<"set-drumveld-token", ValueBody>;
};

// Takes a SetPhoneType, not the PhoneBody that enrollment sends to its step of the same name.
struct MigrationSetPhone : StepAnswer<MigrationProcess> {
    using Method = MigrationStep<"set-phone", SetPhoneType>;
};

struct MigrationConfirmPhone : StepAnswer<MigrationProcess> {
    using Method = MigrationStep<"confirm-phone", ValueBody>;
};

struct MigrationConfirmPhoneResend : StepAnswer<MigrationProcess> {
    using Method = MigrationStep<"confirm-phone/resend">;
};

struct MigrationSetPassword : StepAnswer<MigrationProcess> {
    using Method = MigrationStep<"set-password", ValueBody>;
};

// Takes a SetEmailType, where the other processes send a plain ValueBody to "set-email".
struct MigrationSetEmail : StepAnswer<MigrationProcess> {
    using Method = MigrationStep<"set-email", SetEmailType>;
};

struct MigrationConfirmEmail : StepAnswer<MigrationProcess> {
    using Method = MigrationStep<"confirm-email", ValueBody>;
};

struct MigrationConfirmEmailResend : StepAnswer<MigrationProcess> {
    using Method = MigrationStep<"confirm-email/resend">;
};

// Sends an empty array; the outcome is to be read from the returned process.
struct MigrationAcquireAuthorization : StepAnswer<MigrationProcess> {
    using Method = MigrationStep<"acquire-authorization">;
};

} // namespace quorvex
