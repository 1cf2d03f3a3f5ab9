#include "UIComponents/Process/StepInteractor.h"

#include "Models/DefaultError.h"
#include "UIComponents/Process/ProcessMediators.h"

namespace quorvex {
namespace {

/// Some kinds of process.
template <ProcessType... kinds>
struct Kinds {
    static constexpr bool has(ProcessType kind) { return ((kind == kinds) || ...); }
};

// The kinds whose mediators have each operation. It must be exactly those: a listed kind whose mediator lacks the
// operation does not compile, nor does an unlisted one that has it. On the others the operation is a `DefaultError`.
namespace served {
using enum ProcessType;
using SubmitIdentifier = Kinds<login>;
using EnterPhone = Kinds<passwordRecovery>;
using ChooseAccount = Kinds<login, passwordRecovery>;
using SkipSuggestAccount = Kinds<enrollment>;
using PhoneCode = Kinds<login, enrollment, migration, passwordRecovery, changeEmail, changePassword, changePhone>;
using RejectPhoneCode = Kinds<changeEmail, changePassword, changePhone>;
using EmailCode = Kinds<login, enrollment, migration, passwordRecovery, changeEmail, changePassword>;
using RejectEmailCode = Kinds<changeEmail, changePassword>;
using SubmitPassword = Kinds<login, changeEmail, changePassword>;
using RejectSubmitPassword = Kinds<changePassword>;
using SetPassword = Kinds<enrollment, migration, passwordRecovery, changePassword>;
/// A migration takes a typed phone or e-mail as one of its choices.
using TypedPhone = Kinds<enrollment, changePhone>;
using TypedEmail = Kinds<enrollment, changeEmail>;
using Choice = Kinds<migration>;
using DrumveldToken = Kinds<migration>;
using OauthCode = Kinds<login, connectSocialAccount>;
using AccessToken = Kinds<login, migration>;
} // namespace served

/// Whether `Operation` compiles on `Mediator`, given the user's token where it takes one, and the process id.
template <class Operation, class Mediator>
constexpr bool hasOperation =
    takesUserToken<Mediator> ? std::is_invocable_v<Operation, const Mediator&, const QString&, const QString&>
                             : std::is_invocable_v<Operation, const Mediator&, const QString&>;

template <class ProcessValue>
Promise<Process> ofAnyKind(const Promise<ProcessValue>& step)
{
    return step.map([](ProcessValue process) { return Process(std::move(process)); });
}

} // namespace

StepInteractor::StepInteractor(const StepContext& step)
    : ProcessInteractor(step.dependencies)
    , m_processId(step.processId)
{
}

template <class Served, class Operation>
auto StepInteractor::send(const Operation& operation) -> Step
{
    const QString& id = m_processId.value;
    const std::optional<QString>& token = m_dependencies.oauthToken;
    return m_mediators->visit(m_processId.type, [&]<class Mediator>(const Mediator& mediator) -> Step {
        constexpr bool isServed = Served::has(kindOf<Mediator>);
        static_assert(!isServed || hasOperation<Operation, Mediator>,
                      "The operation is listed for a kind whose mediator lacks it");
        static_assert(isServed || !hasOperation<Operation, Mediator>,
                      "The mediator of this kind has the operation, but the kind is not listed for it");
        if constexpr (!isServed)
            return Step::left(DefaultError{});
        else if constexpr (takesUserToken<Mediator>)
            return token ? ofAnyKind(operation(mediator, *token, id)) : Step::left(DefaultError{});
        else
            return ofAnyKind(operation(mediator, id));
    });
}

// The mediator's operation of that name, with the user's token where it takes one, the process id and these
// arguments. It is callable on just those mediators that have it, which is what `send` checks against its list.
#define OPERATION(name, ...)                                                                                           \
    [&](const auto& mediator, const auto&... ids) -> decltype(mediator.name(ids... __VA_OPT__(, ) __VA_ARGS__)) {      \
        return mediator.name(ids... __VA_OPT__(, ) __VA_ARGS__);                                                       \
    }

auto StepInteractor::submitIdentifier(const QString& identifier) -> Step
{
    return send<served::SubmitIdentifier>(OPERATION(submitIdentifier, identifier));
}

auto StepInteractor::enterPhone(const QString& phone) -> Step
{
    return send<served::EnterPhone>(OPERATION(enterPhone, phone));
}

auto StepInteractor::chooseAccount(const QString& uid) -> Step
{
    return send<served::ChooseAccount>(OPERATION(chooseAccount, uid));
}

auto StepInteractor::skipSuggestAccount() -> Step
{
    return send<served::SkipSuggestAccount>(OPERATION(skipSuggestAccount));
}

auto StepInteractor::confirmPhone(const QString& code) -> Step
{
    return send<served::PhoneCode>(OPERATION(confirmPhone, code));
}

auto StepInteractor::resendPhoneConfirmationCode() -> Step
{
    return send<served::PhoneCode>(OPERATION(resendPhoneConfirmationCode));
}

auto StepInteractor::rejectConfirmPhoneAsUnable() -> Step
{
    return send<served::RejectPhoneCode>(OPERATION(rejectConfirmPhoneAsUnable));
}

auto StepInteractor::confirmEmail(const QString& code) -> Step
{
    return send<served::EmailCode>(OPERATION(confirmEmail, code));
}

auto StepInteractor::resendEmailConfirmationCode() -> Step
{
    return send<served::EmailCode>(OPERATION(resendEmailConfirmationCode));
}

auto StepInteractor::rejectConfirmEmailAsUnable() -> Step
{
    return send<served::RejectEmailCode>(OPERATION(rejectConfirmEmailAsUnable));
}

auto StepInteractor::submitPassword(const QString& password) -> Step
{
    return send<served::SubmitPassword>(OPERATION(submitPassword, password));
}

auto StepInteractor::rejectSubmitPasswordAsUnable() -> Step
{
    return send<served::RejectSubmitPassword>(OPERATION(rejectSubmitPasswordAsUnable));
}

auto StepInteractor::setPassword(const QString& password) -> Step
{
    return send<served::SetPassword>(OPERATION(setPassword, password));
}

auto StepInteractor::setPhone(const QString& phone, const QString& countryCode) -> Step
{
    if (m_processId.type == ProcessType::migration)
        return setPhone(SetPhoneType{SetPhoneType::Raw{phone, countryCode}});
    return send<served::TypedPhone>(OPERATION(setPhone, phone, countryCode));
}

auto StepInteractor::setEmail(const QString& email) -> Step
{
    if (m_processId.type == ProcessType::migration)
        return setEmail(SetEmailType{SetEmailType::Raw{email}});
    return send<served::TypedEmail>(OPERATION(setEmail, email));
}

auto StepInteractor::setPhone(const SetPhoneType& choice) -> Step
{
    return send<served::Choice>(OPERATION(setPhone, choice));
}

auto StepInteractor::setEmail(const SetEmailType& choice) -> Step
{
    return send<served::Choice>(OPERATION(setEmail, choice));
}

auto StepInteractor::sendDrumveldToken(const QString& token) -> Step
{
    return send<served::DrumveldToken>(OPERATION(sendDrumveldToken, token));
}

auto StepInteractor::enterOauthCode(const EnterCodeData& data) -> Step
{
    return send<served::OauthCode>(OPERATION(enterOauthCode, data));
}

auto StepInteractor::fetchAccessToken() -> Step
{
    return send<served::AccessToken>(OPERATION(fetchAccessToken));
}

#undef OPERATION

} // namespace quorvex
