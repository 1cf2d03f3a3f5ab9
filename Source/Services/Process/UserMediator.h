#pragma once

#include "Platform/Async/Promise.h"
#include "Services/Process/StartedProcess.h"

#include <Quorvex/Config.h>
#include <Quorvex/SessionProfiler.h>

namespace quorvex {

namespace rest {
struct ApiMethod;
}

template <class ProcessValue>
class ProcessService;

/// What the mediators of a signed-in user's processes share. Each call carries the caller's token, which is never
/// stored; a start is profiled; no step is answered without the user.
///
/// Mediators are thread-safe and live in a `std::shared_ptr`. Releasing one cancels only the retries that are waiting.
template <class ProcessValue>
class UserMediator : public std::enable_shared_from_this<UserMediator<ProcessValue>> {
public:
    explicit UserMediator(const Config& config);
    ~UserMediator();

protected:
    [[nodiscard]] Promise<ProcessValue> start(const rest::ApiMethod& method, const std::optional<QString>& uid) const;

    template <class Api>
    [[nodiscard]] Promise<ProcessValue> sendStep(const QString& oauthToken, const QString& processId,
                                                 typename Api::Method::Body body = {}) const
    {
        return send(typename Api::Method{oauthToken, processId, std::move(body)}.apiMethod());
    }

    [[nodiscard]] const ProcessService<ProcessValue>& service() const { return *m_service; }

private:
    [[nodiscard]] Promise<ProcessValue> send(const rest::ApiMethod& method) const;

    std::unique_ptr<const ProcessService<ProcessValue>> m_service;
    std::shared_ptr<SessionProfiler> m_sessionProfiler;
};

extern template class UserMediator<ChangeEmailProcess>;
extern template class UserMediator<ChangePasswordProcess>;
extern template class UserMediator<ChangePhoneProcess>;
extern template class UserMediator<ConnectSocialAccountProcess>;

} // namespace quorvex
