#pragma once

#include "Api/ApiMethods/MethodShape.h"
#include "Api/Session/Retry.h"
#include "Services/Process/StartedProcess.h"

namespace quorvex {

/// Sends the start and the steps of one kind of process, each as often as the service asks for it again.
/// Destroying it cancels the retries that are waiting.
template <class ProcessValue>
class ProcessService {
public:
    explicit ProcessService(const Config& config)
        : m_session(ApiSessionFactory::makeSession(config))
    {
    }

    /// The session id in the result is the service's own, not profiled yet.
    [[nodiscard]] Promise<Started<ProcessValue>> start(const rest::ApiMethod& method) const
    {
        return sendWithRetry<StartAnswer<ProcessValue>>(m_session, method).map([](StartAnswer<ProcessValue> answer) {
            return Started<ProcessValue>{std::move(answer.process), std::move(answer.tmxSessionId)};
        });
    }

    [[nodiscard]] Promise<ProcessValue> step(const rest::ApiMethod& method) const
    {
        return sendWithRetry<StepAnswer<ProcessValue>>(m_session, method).map(&StepAnswer<ProcessValue>::process);
    }

    [[nodiscard]] const ApiSessionPtr& session() const { return m_session; }

private:
    ApiSessionPtr m_session;
};

} // namespace quorvex
