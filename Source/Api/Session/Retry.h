#pragma once

// The service's retry-later contract: an answer that names an interval asks for the same call again after it.

#include "Api/Session/ApiSessionFactory.h"

namespace quorvex {

/// How long to wait before repeating a call that ended in `error`; nothing if the error is final.
[[nodiscard]] std::optional<std::chrono::milliseconds> getRetryInterval(const Error& error);

/// Settles as `attempt` does, except that a retry-later error is replaced by the outcome of `retry`.
template <class T>
[[nodiscard]] Promise<T> retryIfNeeded(const Promise<T>& attempt,
                                       std::type_identity_t<std::function<Promise<T>()>> retry)
{
    return attempt.flatMapLeft([retry = std::move(retry)](const Error& error) {
        const auto interval = getRetryInterval(error);
        if (!interval)
            return Promise<T>::left(error);
        Promise<T> later;
        DispatchQueue::global().asyncAfter(*interval, [retry, later] { retry().forwardTo(later); });
        return later;
    });
}

/// Sends `method`, and sends it again unchanged as often as the service asks, for as long as the session lives.
template <class Response>
[[nodiscard]] Promise<Response> sendWithRetry(const ApiSessionPtr& session, const rest::ApiMethod& method)
{
    return retryIfNeeded(session->perform<Response>(method).responsePromise(), [weak = std::weak_ptr(session), method] {
        const ApiSessionPtr living = weak.lock();
        return living ? sendWithRetry<Response>(living, method) : Promise<Response>::canceling();
    });
}

template <class Method>
[[nodiscard]] Promise<typename Method::Response> sendWithRetry(const ApiSessionPtr& session, const Method& method)
{
    return sendWithRetry<typename Method::Response>(session, method.apiMethod());
}

} // namespace quorvex
