/*
 * Picks the screen of a step with a single match over the step's type, and hands each module the
 * step context and the flow. Values that differ between kinds of process are worked out first by
 * the helpers, from the process type in the context. A step that gets no screen here ends in an
 * exception, whose error tells an unknown step from one that the calling flow should have handled
 * itself.
 */
#include "Coordinators/CommonSteps.h"

#include "Coordinators/ProcessFlow.h"
#include "Modules/AccountList/AccountListModule.h"
#include "Modules/ConfirmEmail/ConfirmEmailModule.h"
#include "Modules/ConfirmPhone/ConfirmPhoneModule.h"
#include "Modules/SetPassword/SetPasswordModule.h"
#include "Modules/SimpleInformation/SimpleInformationFactory.h"
#include "Platform/Async/Overloaded.h"

namespace quorvex {
namespace {

// Shared by the email data and the agreement, which have to agree on what counts as a new account.
bool createsAccount(ProcessType type)
{
    return type == ProcessType::enrollment || type == ProcessType::migration;
}

ConfirmPhoneModuleInputData confirmPhoneData(const step::ConfirmPhone& step, const StepContext& context)
{
    const ProcessType type = context.processId.type;
    // Outside these three types the host's phone customization is ignored and a default
    // ConfirmScreen is used, for a migration as much as for a change of phone.
    const bool followsHost =
        type == ProcessType::login || type == ProcessType::enrollment || type == ProcessType::passwordRecovery;
    return {.step = context,
            .phone = step.phone,
            .codeLength = step.confirmInformation.secretLength,
            .possibleResendTime = step.confirmInformation.nextResendFrom,
            .customization =
                followsHost ? context.dependencies.customization.confirmPhone : Customization::ConfirmScreen{}};
}

// Whether the address belongs to the current account is read from the step for a change of email
// alone. For a migration it is false and for a password recovery true, whatever the step holds.
ConfirmEmailModuleInputData confirmEmailData(const step::ConfirmEmail& step, const StepContext& context)
{
    const ProcessType type = context.processId.type;
    return {.step = context,
            .email = step.email,
            .isCurrentUserAccountEmail =
                type == ProcessType::changeEmail ? step.isCurrentUserAccountEmail : !createsAccount(type),
            .possibleResendTime = step.confirmInformation.nextResendFrom,
            .customization = context.dependencies.customization.confirmEmail};
}

// A type that creates no account shows no agreement, so the email flag is not even read for it.
// For a migration, the flag chooses between withEmail and base.
UserAgreement agreementFor(const step::SetPassword& step, ProcessType type)
{
    if (!createsAccount(type))
        return UserAgreement::none;
    return step.isEmailSet ? UserAgreement::withEmail : UserAgreement::base;
}

ProcessModule makeFailureModule(const ProcessFailureError& error, const StepContext& context, ProcessFlow& flow)
{
    const auto texts =
        SimpleInformationFactory::makeProcessFailureErrorInformation(error, *context.dependencies.serverTimeProvider);
    // A failure may have no texts to show. It then becomes an internal error, because an empty
    // screen would tell the user nothing.
    if (!texts)
        throw ProcessCoordinatorException(ProcessCoordinatorError::internal);
    return SimpleInformationAssembly::makeModule(*texts, &flow);
}

} // namespace

ProcessModule makeCommonStepModule(const Process& process, const StepContext& context, ProcessFlow& flow)
{
    // The last handler is generic. Overload resolution prefers a non-template handler that fits
    // equally well, so it takes just the steps that no other handler names. The two handlers that
    // only throw spell out their return type, because they would otherwise deduce void, unlike the
    // rest.
    return match(
        process.step(),
        [&](const step::ConfirmPhone& step) {
            return ConfirmPhoneAssembly::makeModule(confirmPhoneData(step, context), &flow);
        },
        [&](const step::ConfirmEmail& step) {
            return ConfirmEmailAssembly::makeModule(confirmEmailData(step, context), &flow);
        },
        [&](const step::ChooseAccount& step) {
            return AccountListAssembly::makeModule({context, step.accounts}, &flow);
        },
        [&](const step::EnterPassword& step) {
            return EnterPasswordAssembly::makeModule({context, step.account}, &flow);
        },
        [&](const step::SetPassword& step) {
            return SetPasswordAssembly::makeModule({context, agreementFor(step, context.processId.type)}, &flow);
        },
        [&](const step::SetPhone& step) {
            return SetUpPhoneAssembly::makeModule({context, step.countryCallingCodes, step.prefilledPhone}, &flow);
        },
        [&](const step::Failure& step) { return makeFailureModule(step.error, context, flow); },
        [](const step::Unknown&) -> ProcessModule {
            throw ProcessCoordinatorException(ProcessCoordinatorError::unsupportedStep);
        },
        [](const auto&) -> ProcessModule { throw ProcessCoordinatorException(ProcessCoordinatorError::internal); });
}

} // namespace quorvex
