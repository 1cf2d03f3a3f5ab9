/*
 * Maps each reason for a failed process to its tag under "type", with extra keys for the bans and
 * the unconnected provider account. The same table gives describeError its wording, so a new
 * reason must be added both to the variant and here.
 */
#include "Models/ProcessFailureError.h"

#include "Models/Json.h"

namespace quorvex {

void codeJson(JsonCoder& json, ProcessFailureError& error)
{
    using E = ProcessFailureError;
    // The three ban structs are unrelated types that share just this field, hence the generic
    // parameter.
    constexpr auto ban = [](JsonCoder& keys, auto& failure) { keys("bannedUntil", failure.bannedUntil); };
    constexpr auto owner = [](JsonCoder& keys, E::OauthAccountNotConnected& failure) {
        keys("phone", failure.phone);
        keys("email", failure.email);
    };
    // clang-format off
    json.oneOf("type", error.value,
               When<E::FraudSuspected>{"FraudSuspected"},
               When<E::TemporaryBanned>{"TemporaryBanned", ban},
               When<E::ContactTechnicalSupport>{"ContactTechnicalSupport"},
               When<E::AccountNotFound>{"AccountNotFound"},
               When<E::MaxWrongPasswordAttemptsReached>{"MaxWrongPasswordAttemptsReached", ban},
               When<E::MaxSucceededPasswordAttemptsReached>{"MaxSucceededPasswordAttemptsReached", ban},
               When<E::NotNeedMigration>{"NotNeedMigration"},
               When<E::NotRegistered>{"NotRegistered"},
               When<E::RequiredPasswordRecovery>{"RequiredPasswordRecovery"},
               When<E::AccountForRecoveryNotFound>{"AccountForRecoveryNotFound"},
               When<E::InvalidOauthSecret>{"InvalidOauthSecret"},
               When<E::OauthAccountNotConnected>{"OauthAccountNotConnected", owner},
               When<E::SocialAccountAlreadyBound>{"SocialAccountAlreadyBound"},
               otherwise<E::Unknown>);
    // clang-format on
}

QString describeError(const ProcessFailureError& error)
{
    // Writes the error as JSON only to take its tag back: a TemporaryBanned reads "The process
    // failed: TemporaryBanned". The ban's end, the phone and the e-mail stay out of the text.
    return "The process failed: " + writeJson(error)["type"].toString();
}

} // namespace quorvex
