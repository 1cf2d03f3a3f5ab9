#include "UIComponents/Process/ProcessInteractor.h"

#include "Models/DefaultError.h"
#include "Services/ChangeEmail/ChangeEmailMediator.h"
#include "Services/ChangePassword/ChangePasswordMediator.h"
#include "Services/ChangePhone/ChangePhoneMediator.h"
#include "Services/Enrollment/EnrollmentMediator.h"
#include "Services/Login/LoginMediator.h"
#include "Services/Migration/MigrationMediator.h"
#include "Services/PasswordRecovery/PasswordRecoveryMediator.h"
#include "Services/SocialAccount/SocialAccountMediator.h"

#include <tuple>

namespace quorvex {
namespace {

template <class ProcessValue>
Promise<Process> ofAnyKind(const Promise<ProcessValue>& step)
{
    return step.map([](const ProcessValue& process) { return Process(process); });
}

template <class ProcessValue>
ProcessInteractor::Start startOfAnyKind(const Promise<Started<ProcessValue>>& start)
{
    return start.map([](const Started<ProcessValue>& started) {
        return Started<Process>{started.process, started.profiledSessionId};
    });
}

template <class ProcessValue>
ProcessInteractor::Start startOfAnyKind(const Promise<ProcessValue>& start)
{
    return start.map([](const ProcessValue& process) { return Started<Process>{process, std::nullopt}; });
}

/// Calls `operation` if this mediator has it.
template <class Operation, class Mediator, class... Ids>
Promise<Process> attempt(const Operation& operation, const Mediator& mediator, const Ids&... ids)
{
    if constexpr (std::is_invocable_v<Operation, Mediator, Ids...>)
        return ofAnyKind(operation(mediator, ids...));
    else
        return Promise<Process>::left(DefaultError{});
}

} // namespace

struct ProcessInteractor::Mediators {
    const Dependencies& flow;
    std::tuple<std::shared_ptr<LoginMediator>, std::shared_ptr<EnrollmentMediator>, std::shared_ptr<MigrationMediator>,
               std::shared_ptr<PasswordRecoveryMediator>, std::shared_ptr<ChangeEmailMediator>,
               std::shared_ptr<ChangePasswordMediator>, std::shared_ptr<ChangePhoneMediator>,
               std::shared_ptr<SocialAccountMediator>>
        made;

    template <class Factory, class... Arguments>
    auto& kept(Factory makeMediator, const Arguments&... arguments)
    {
        auto& mediator = std::get<decltype(makeMediator(flow.config, arguments...))>(made);
        if (!mediator)
            mediator = makeMediator(flow.config, arguments...);
        return *mediator;
    }

    auto& login() { return kept(LoginMediatorFactory::makeMediator, flow.serverTimeProvider, flow.socialAccount); }
    auto& enrollment() { return kept(EnrollmentMediatorFactory::makeMediator, flow.serverTimeProvider); }
    auto& migration()
    {
        return kept(MigrationMediatorFactory::makeMediator, flow.drumveldToken, flow.serverTimeProvider);
    }
    auto& passwordRecovery() { return kept(PasswordRecoveryMediatorFactory::makeMediator, flow.serverTimeProvider); }
    auto& changeEmail() { return kept(ChangeEmailMediatorFactory::makeMediator); }
    auto& changePassword() { return kept(ChangePasswordMediatorFactory::makeMediator); }
    auto& changePhone() { return kept(ChangePhoneMediatorFactory::makeMediator); }
    auto& socialAccount() { return kept(SocialAccountMediatorFactory::makeMediator); }
};

ProcessInteractor::ProcessInteractor(const Dependencies& dependencies)
    : m_dependencies(dependencies)
    , m_mediators(new Mediators{m_dependencies})
{
}

ProcessInteractor::~ProcessInteractor() = default;

auto ProcessInteractor::startProcess(ProcessType type, const std::optional<QString>& loginOauthProcessId) -> Start
{
    const Origin origin = m_dependencies.config.origin;
    const std::optional<QString>& token = m_dependencies.oauthToken;
    const std::optional<QString>& uid = m_dependencies.uid;

    if (type == ProcessType::login)
        return startLogin({LoginType::Identifier{origin, loginOauthProcessId}});
    if (type == ProcessType::enrollment && loginOauthProcessId)
        return startOfAnyKind(
            m_mediators->enrollment().startEnrollment({EnrollmentType::LoginOauth{*loginOauthProcessId}}));
    if (type == ProcessType::enrollment)
        return startOfAnyKind(m_mediators->enrollment().startEnrollment({EnrollmentType::Identifier{origin}}));
    if (type == ProcessType::migration)
        return startMigration({MigrationType::Soft{origin}});
    if (type == ProcessType::passwordRecovery)
        return startOfAnyKind(
            m_mediators->passwordRecovery().startPasswordRecovery({PasswordRecoveryType::Identifier{origin}}));
    if (type == ProcessType::changeEmail && token)
        return startOfAnyKind(m_mediators->changeEmail().startChangeEmail(*token, uid));
    if (type == ProcessType::changePassword && token)
        return startOfAnyKind(m_mediators->changePassword().startChangePassword(*token, uid));
    if (type == ProcessType::changePhone && token)
        return startOfAnyKind(m_mediators->changePhone().startChangePhone(*token, uid));
    return Start::left(DefaultError{});
}

auto ProcessInteractor::startLogin(const LoginType& type) -> Start
{
    return startOfAnyKind(m_mediators->login().startLogin(type));
}

auto ProcessInteractor::startMigration(const MigrationType& type) -> Start
{
    return startOfAnyKind(m_mediators->migration().startMigration(type));
}

StepInteractor::StepInteractor(const StepContext& step)
    : ProcessInteractor(step.dependencies)
    , m_processId(step.processId)
{
}

template <class Operation>
auto StepInteractor::send(const Operation& operation) -> Step
{
    const QString& id = m_processId.value;
    const auto asUser = [&](const auto& mediator) {
        const std::optional<QString>& token = m_dependencies.oauthToken;
        return token ? attempt(operation, mediator, *token, id) : Step::left(DefaultError{});
    };
    switch (m_processId.type) {
    case ProcessType::enrollment:
        return attempt(operation, m_mediators->enrollment(), id);
    case ProcessType::login:
        return attempt(operation, m_mediators->login(), id);
    case ProcessType::migration:
        return attempt(operation, m_mediators->migration(), id);
    case ProcessType::passwordRecovery:
        return attempt(operation, m_mediators->passwordRecovery(), id);
    case ProcessType::changeEmail:
        return asUser(m_mediators->changeEmail());
    case ProcessType::changePassword:
        return asUser(m_mediators->changePassword());
    case ProcessType::changePhone:
        return asUser(m_mediators->changePhone());
    case ProcessType::connectSocialAccount:
        return asUser(m_mediators->socialAccount());
    }
    Q_UNREACHABLE();
}

// The operation of that name, callable on just those mediators that have it. `ids` are the user's token, where the
// mediator takes one, and the process id.
#define OPERATION(name, ...)                                                                                           \
    [&](const auto& mediator, const auto&... ids) -> decltype(mediator.name(ids... __VA_OPT__(, ) __VA_ARGS__)) {      \
        return mediator.name(ids... __VA_OPT__(, ) __VA_ARGS__);                                                       \
    }

auto StepInteractor::submitIdentifier(const QString& identifier) -> Step
{
    return send(OPERATION(submitIdentifier, identifier));
}

auto StepInteractor::enterPhone(const QString& phone) -> Step
{
    return send(OPERATION(enterPhone, phone));
}

auto StepInteractor::chooseAccount(const QString& uid) -> Step
{
    return send(OPERATION(chooseAccount, uid));
}

auto StepInteractor::skipSuggestAccount() -> Step
{
    return send(OPERATION(skipSuggestAccount));
}

auto StepInteractor::confirmPhone(const QString& code) -> Step
{
    return send(OPERATION(confirmPhone, code));
}

auto StepInteractor::resendPhoneConfirmationCode() -> Step
{
    return send(OPERATION(resendPhoneConfirmationCode));
}

auto StepInteractor::rejectConfirmPhoneAsUnable() -> Step
{
    return send(OPERATION(rejectConfirmPhoneAsUnable));
}

auto StepInteractor::confirmEmail(const QString& code) -> Step
{
    return send(OPERATION(confirmEmail, code));
}

auto StepInteractor::resendEmailConfirmationCode() -> Step
{
    return send(OPERATION(resendEmailConfirmationCode));
}

auto StepInteractor::rejectConfirmEmailAsUnable() -> Step
{
    return send(OPERATION(rejectConfirmEmailAsUnable));
}

auto StepInteractor::submitPassword(const QString& password) -> Step
{
    return send(OPERATION(submitPassword, password));
}

auto StepInteractor::rejectSubmitPasswordAsUnable() -> Step
{
    return send(OPERATION(rejectSubmitPasswordAsUnable));
}

auto StepInteractor::setPassword(const QString& password) -> Step
{
    return send(OPERATION(setPassword, password));
}

auto StepInteractor::setPhone(const QString& phone, const QString& countryCode) -> Step
{
    if (m_processId.type == ProcessType::migration)
        return setPhone(SetPhoneType{SetPhoneType::Raw{phone, countryCode}});
    return send(OPERATION(setPhone, phone, countryCode));
}

auto StepInteractor::setEmail(const QString& email) -> Step
{
    if (m_processId.type == ProcessType::migration)
        return setEmail(SetEmailType{SetEmailType::Raw{email}});
    return send(OPERATION(setEmail, email));
}

auto StepInteractor::setPhone(const SetPhoneType& choice) -> Step
{
    return send(OPERATION(setPhone, choice));
}

auto StepInteractor::setEmail(const SetEmailType& choice) -> Step
{
    return send(OPERATION(setEmail, choice));
}

auto StepInteractor::sendDrumveldToken(const QString& token) -> Step
{
    return send(OPERATION(sendDrumveldToken, token));
}

auto StepInteractor::enterOauthCode(const EnterCodeData& data) -> Step
{
    return send(OPERATION(enterOauthCode, data));
}

auto StepInteractor::fetchAccessToken() -> Step
{
    return send(OPERATION(fetchAccessToken));
}

#undef OPERATION

} // namespace quorvex
