/*
 * Starts a process of a given kind through its mediator and brings the differing results to one
 * type, Started<Process>. startProcess picks the mediator and the plain start of the kind, and
 * goes through startLogin and startMigration for those two. A kind that cannot be started ends as
 * a failed promise, not as an exception.
 */
#include "UIComponents/Process/ProcessInteractor.h"

#include "Models/DefaultError.h"
#include "UIComponents/Process/ProcessMediators.h"

namespace quorvex {
namespace {

// Overload resolution prefers this one for a Started value, whose session id it keeps; the other
// wraps a bare process and leaves the id empty.
template <class ProcessValue>
ProcessInteractor::Start startOfAnyKind(const Promise<Started<ProcessValue>>& start)
{
    return start.map([](Started<ProcessValue> started) {
        return Started<Process>{std::move(started.process), std::move(started.profiledSessionId)};
    });
}

template <class ProcessValue>
ProcessInteractor::Start startOfAnyKind(const Promise<ProcessValue>& start)
{
    return start.map([](ProcessValue process) { return Started<Process>{std::move(process), std::nullopt}; });
}

} // namespace

// The mediators keep a reference to the dependencies, so they get the member, not the parameter,
// and m_dependencies must stay declared before m_mediators.
ProcessInteractor::ProcessInteractor(const Dependencies& dependencies)
    : m_dependencies(dependencies)
    , m_mediators(std::make_unique<ProcessMediators>(m_dependencies))
{
}

// Defined here because the header only declares ProcessMediators, and unique_ptr needs the full
// type to delete it.
ProcessInteractor::~ProcessInteractor() = default;

auto ProcessInteractor::startProcess(ProcessType type, const std::optional<QString>& loginOauthProcessId) -> Start
{
    const Origin origin = m_dependencies.config.origin;
    const std::optional<QString>& token = m_dependencies.oauthToken;
    const std::optional<QString>& uid = m_dependencies.uid;

    if (type == ProcessType::login)
        return startLogin({LoginType::Identifier{origin, loginOauthProcessId}});
    // Must stand before the plain enrollment, which would otherwise be chosen and lose the id of
    // the earlier login.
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
    // Also reached by the three changes without a token, and by connectSocialAccount.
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

} // namespace quorvex
