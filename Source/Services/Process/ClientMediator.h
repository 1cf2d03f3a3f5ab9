#pragma once

#include "Services/Authorization/AuthorizationService.h"
#include "Services/Process/StartedProcess.h"

#include <Quorvex/SessionProfiler.h>

namespace quorvex {

namespace rest {
struct ApiMethod;
}

template <class ProcessValue>
class ProcessService;

/// What the mediators of the processes without a user's token share. Each call gets a fresh client authorization, a
/// start is profiled, and the steps that need no user are answered here, so the caller sees the first one that does.
///
/// Mediators are thread-safe and live in a `std::shared_ptr`. Releasing one ends its calls with `PromiseError::cancel`.
template <class ProcessValue>
class ClientMediator : public std::enable_shared_from_this<ClientMediator<ProcessValue>> {
public:
    ClientMediator(const Config& config, ServerTimeProviderPtr serverTimeProvider);
    virtual ~ClientMediator();

protected:
    /// A request that lacks only its client authorization.
    using Request = std::function<rest::ApiMethod(const QString& authorization)>;
    /// Answers a step without the user. It is called at once, or never.
    using AutomaticStep = std::function<Promise<ProcessValue>()>;

    template <class Api>
    static Request startRequest(typename Api::Method::Body body)
    {
        return [=](const QString& authorization) { return typename Api::Method{authorization, body}.apiMethod(); };
    }

    template <class Api>
    static Request request(const QString& processId, typename Api::Method::Body body = {})
    {
        return [=](const QString& authorization) {
            return typename Api::Method{authorization, processId, body}.apiMethod();
        };
    }

    [[nodiscard]] Promise<Started<ProcessValue>> start(Request request, SessionProfiler::EventType eventType) const;

    /// Sends a step, and then the automatic steps that its answer leads to.
    [[nodiscard]] virtual Promise<ProcessValue> advance(Request request) const;

    /// Sends a step, and gives its answer as it comes.
    [[nodiscard]] Promise<ProcessValue> send(Request request) const;

    /// Answers the steps that need no user, of which the operation has `answered` some already.
    [[nodiscard]] virtual Promise<ProcessValue> skipStepsIfPossible(ProcessValue process, int answered) const;

    /// The automatic step that sends `request`.
    [[nodiscard]] AutomaticStep sending(Request request) const;

    /// How to answer the present step of `process`, or null if it needs the user.
    [[nodiscard]] virtual AutomaticStep automaticStep(const ProcessValue& process) const = 0;

    /// Whether the answer to an automatic step may lead to another.
    [[nodiscard]] virtual bool chainsAutomaticSteps() const { return true; }

    [[nodiscard]] const Config& config() const { return m_config; }

private:
    Config m_config;
    AuthorizationServicePtr m_authorizationService;
    std::unique_ptr<const ProcessService<ProcessValue>> m_service;
    std::shared_ptr<SessionProfiler> m_sessionProfiler;
};

/// The uid of the account that needs no asking: migration is not offered, and just one account can do without it.
[[nodiscard]] std::optional<QString> onlyUsableAccount(const std::vector<UnauthorizedAccount>& accounts,
                                                       const Config& config);

extern template class ClientMediator<LoginProcess>;
extern template class ClientMediator<EnrollmentProcess>;
extern template class ClientMediator<MigrationProcess>;
extern template class ClientMediator<PasswordRecoveryProcess>;

} // namespace quorvex
