#include "Services/Process/ClientMediator.h"

#include "Models/ConfigQueries.h"
#include "Models/DefaultError.h"
#include "Platform/Async/WhileAlive.h"
#include "Services/Process/ProcessService.h"
#include "Services/SessionProfiler/SessionProfilerFactory.h"

namespace quorvex {

/// A server that keeps asking for the same automatic step must not cause an endless burst of requests.
static constexpr int maximumAutomaticSteps = 16;

template <class ProcessValue>
ClientMediator<ProcessValue>::ClientMediator(const Config& config, ServerTimeProviderPtr serverTimeProvider)
    : m_config(config)
    , m_authorizationService(AuthorizationServiceFactory::makeService(config, std::move(serverTimeProvider)))
    , m_service(std::make_unique<ProcessService<ProcessValue>>(config))
    , m_sessionProfiler(SessionProfilerFactory::makeProfiler())
{
}

template <class ProcessValue>
ClientMediator<ProcessValue>::~ClientMediator() = default;

template <class ProcessValue>
Promise<Started<ProcessValue>> ClientMediator<ProcessValue>::start(Request request,
                                                                   SessionProfiler::EventType eventType) const
{
    const auto sendStart = [request](const ClientMediator& self, const QString& authorization) {
        return self.m_service->start(request(authorization));
    };
    const auto profileAndSkip = [eventType](const ClientMediator& self, Started<ProcessValue> started) {
        std::optional<QString> sessionId = started.profiledSessionId;
        if (sessionId)
            sessionId = self.m_sessionProfiler->profileApp(eventType, std::nullopt, *sessionId);
        return self.skipStepsIfPossible(std::move(started.process), 0).map([sessionId](ProcessValue process) {
            return Started<ProcessValue>{std::move(process), sessionId};
        });
    };
    return m_authorizationService->getAuthorization()
        .flatMap(whileAlive(this->weak_from_this(), sendStart))
        .flatMap(whileAlive(this->weak_from_this(), profileAndSkip));
}

template <class ProcessValue>
Promise<ProcessValue> ClientMediator<ProcessValue>::advance(Request request) const
{
    const auto skip = [](const ClientMediator& self, ProcessValue process) {
        return self.skipStepsIfPossible(std::move(process), 0);
    };
    return send(std::move(request)).flatMap(whileAlive(this->weak_from_this(), skip));
}

template <class ProcessValue>
Promise<ProcessValue> ClientMediator<ProcessValue>::send(Request request) const
{
    const auto sendStep = [request](const ClientMediator& self, const QString& authorization) {
        return self.m_service->step(request(authorization));
    };
    return m_authorizationService->getAuthorization().flatMap(whileAlive(this->weak_from_this(), sendStep));
}

template <class ProcessValue>
auto ClientMediator<ProcessValue>::sending(Request request) const -> AutomaticStep
{
    return [this, request] { return send(request); };
}

template <class ProcessValue>
Promise<ProcessValue> ClientMediator<ProcessValue>::skipStepsIfPossible(ProcessValue process, int answered) const
{
    const AutomaticStep answer = automaticStep(process);
    if (!answer)
        return Promise<ProcessValue>::right(std::move(process));
    if (answered == maximumAutomaticSteps)
        return Promise<ProcessValue>::left(DefaultError{});
    if (!chainsAutomaticSteps())
        return answer();
    const auto skipFurther = [answered](const ClientMediator& self, ProcessValue next) {
        return self.skipStepsIfPossible(std::move(next), answered + 1);
    };
    return answer().flatMap(whileAlive(this->weak_from_this(), skipFurther));
}

std::optional<QString> onlyUsableAccount(const std::vector<UnauthorizedAccount>& accounts, const Config& config)
{
    const auto isUsable = std::not_fn(&UnauthorizedAccount::needsMigration);
    if (isMigrationAvailable(config) || std::count_if(accounts.begin(), accounts.end(), isUsable) != 1)
        return std::nullopt;
    return std::find_if(accounts.begin(), accounts.end(), isUsable)->uid;
}

template class ClientMediator<LoginProcess>;
template class ClientMediator<EnrollmentProcess>;
template class ClientMediator<MigrationProcess>;
template class ClientMediator<PasswordRecoveryProcess>;

} // namespace quorvex
