#include "Services/Process/UserMediator.h"

#include "Services/Process/ProcessService.h"
#include "Services/SessionProfiler/SessionProfilerFactory.h"

namespace quorvex {

template <class ProcessValue>
UserMediator<ProcessValue>::UserMediator(const Config& config)
    : m_service(std::make_unique<ProcessService<ProcessValue>>(config))
    , m_sessionProfiler(SessionProfilerFactory::makeProfiler())
{
}

template <class ProcessValue>
UserMediator<ProcessValue>::~UserMediator() = default;

template <class ProcessValue>
Promise<ProcessValue> UserMediator<ProcessValue>::start(const rest::ApiMethod& method,
                                                        const std::optional<QString>& uid) const
{
    return m_service->start(method).map([weak = this->weak_from_this(), uid](Started<ProcessValue> started) {
        if (const auto self = weak.lock(); self && started.profiledSessionId)
            self->m_sessionProfiler->profileApp(SessionProfiler::EventType::accountChange, uid,
                                                *started.profiledSessionId);
        return std::move(started.process);
    });
}

template <class ProcessValue>
Promise<ProcessValue> UserMediator<ProcessValue>::send(const rest::ApiMethod& method) const
{
    return m_service->step(method);
}

template class UserMediator<ChangeEmailProcess>;
template class UserMediator<ChangePasswordProcess>;
template class UserMediator<ChangePhoneProcess>;
template class UserMediator<ConnectSocialAccountProcess>;

} // namespace quorvex
