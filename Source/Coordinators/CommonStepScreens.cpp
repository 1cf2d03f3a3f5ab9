/*
 * Turns a step of a process into the module of its screen, with one call operator for each step
 * type. The helpers work out the inputs that depend on the process type, such as the customization
 * or the user agreement, and the operators pass them on with the step context and the flow. The
 * type comes from the process id in the context, not from the step, so the same step can look
 * different in two flows.
 */
#include "Coordinators/CommonStepScreens.h"

#include "Coordinators/ProcessFlow.h"
#include "Modules/AccountList/AccountListModule.h"
#include "Modules/ConfirmEmail/ConfirmEmailModule.h"
#include "Modules/ConfirmPhone/ConfirmPhoneModule.h"
#include "Modules/SetPassword/SetPasswordModule.h"
#include "Modules/SimpleInformation/SimpleInformationFactory.h"

namespace quorvex {
namespace {

// Both the email screen and the user agreement depend on this answer, so a type added here changes
// the two together.
bool createsAccount(ProcessType type)
{
    return type == ProcessType::enrollment || type == ProcessType::migration;
}

ConfirmPhoneModuleInputData confirmPhoneData(const step::ConfirmPhone& step, const StepContext& context)
{
    const ProcessType type = context.processId.type;
    // The host's customization of the phone screen applies to these three types. Any other, such
    // as a change of phone, gets a default ConfirmScreen.
    const bool followsHost =
        type == ProcessType::login || type == ProcessType::enrollment || type == ProcessType::passwordRecovery;
    return {.step = context,
            .phone = step.phone,
            .codeLength = step.confirmInformation.secretLength,
            .possibleResendTime = step.confirmInformation.nextResendFrom,
            .customization =
                followsHost ? context.dependencies.customization.confirmPhone : Customization::ConfirmScreen{}};
}

// Only a change of email takes the step's word on whose address it is. Otherwise the type decides:
// an enrollment gives false, a login gives true.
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

// The email flag counts only where an account is created. An enrollment with an email set gives
// withEmail and one without gives base, while a password recovery gives none whatever the flag
// says.
UserAgreement agreementFor(const step::SetPassword& step, ProcessType type)
{
    if (!createsAccount(type))
        return UserAgreement::none;
    return step.isEmailSet ? UserAgreement::withEmail : UserAgreement::base;
}

} // namespace

ProcessModule CommonStepScreens::operator()(const step::ConfirmPhone& step) const
{
    return ConfirmPhoneAssembly::makeModule(confirmPhoneData(step, m_context), &m_flow);
}

ProcessModule CommonStepScreens::operator()(const step::ConfirmEmail& step) const
{
    return ConfirmEmailAssembly::makeModule(confirmEmailData(step, m_context), &m_flow);
}

ProcessModule CommonStepScreens::operator()(const step::ChooseAccount& step) const
{
    return AccountListAssembly::makeModule({m_context, step.accounts}, &m_flow);
}

ProcessModule CommonStepScreens::operator()(const step::EnterPassword& step) const
{
    return EnterPasswordAssembly::makeModule({m_context, step.account}, &m_flow);
}

ProcessModule CommonStepScreens::operator()(const step::SetPassword& step) const
{
    return SetPasswordAssembly::makeModule({m_context, agreementFor(step, m_context.processId.type)}, &m_flow);
}

ProcessModule CommonStepScreens::operator()(const step::SetPhone& step) const
{
    return SetUpPhoneAssembly::makeModule({m_context, step.countryCallingCodes, step.prefilledPhone}, &m_flow);
}

ProcessModule CommonStepScreens::operator()(const step::Failure& step) const
{
    // The time provider is dereferenced without a test, so the context must already carry one.
    const auto texts = SimpleInformationFactory::makeProcessFailureErrorInformation(
        step.error, *m_context.dependencies.serverTimeProvider);
    if (!texts)
        throw ProcessCoordinatorException(ProcessCoordinatorError::internal);
    return SimpleInformationAssembly::makeModule(*texts, &m_flow);
}

ProcessModule CommonStepScreens::operator()(const step::Unknown&) const
{
    throw ProcessCoordinatorException(ProcessCoordinatorError::unsupportedStep);
}

} // namespace quorvex
