#pragma once

#include "Platform/Async/Promise.h"
#include "Platform/Rest/ApiMethod.h"

#include <memory>

namespace quorvex::rest {

/// Says which host serves the methods of a key.
class HostProvider {
public:
    virtual ~HostProvider() = default;

    /// The https address that `httpsUrlOfHost` made of the host, once and not for each request; or else a
    /// `HostProviderError`, or an invalid request's `TransportError` for a host that is no such address.
    [[nodiscard]] virtual Result<QUrl> host(const QString& key) const = 0;
};

struct HostProviderError {
    QString unknownKey;
};

QString describeError(const HostProviderError& error);

/// Receives one line per call, from any thread. A line never holds a header or a body.
class Logger {
public:
    virtual ~Logger() = default;

    virtual void log(const QString& message) const = 0;
};

struct SessionConfiguration {
    Headers additionalHeaders;
    std::chrono::milliseconds requestTimeout = defaultRequestTimeout;
    AuthenticationChallengeHandler challengeHandler;
};

/// A call under way, whose answer `Response::processResponse` will read. Dropping it does not stop the call.
template <class Response>
class Task {
public:
    explicit Task(Promise<HttpResponse> exchange)
        : m_exchange(std::move(exchange))
    {
    }

    [[nodiscard]] Promise<Response> responsePromise() const
    {
        return m_exchange.template mapResult<Response>(
            [](const Result<HttpResponse>& exchange) { return Response::processResponse(exchange); });
    }

private:
    Promise<HttpResponse> m_exchange;
};

/// Sends API methods over HTTPS. Immutable, and so safe on every thread.
class ApiSession {
public:
    ApiSession(std::shared_ptr<const HostProvider> hostProvider, SessionConfiguration configuration,
               std::shared_ptr<const Logger> logger);

    template <class Response>
    [[nodiscard]] Task<Response> perform(const ApiMethod& apiMethod) const
    {
        return Task<Response>(exchange(apiMethod));
    }

    /// Sends a request value, which knows its own response type.
    template <class Method>
    [[nodiscard]] Task<typename Method::Response> perform(const Method& method) const
    {
        return perform<typename Method::Response>(method.apiMethod());
    }

private:
    [[nodiscard]] Promise<HttpResponse> exchange(const ApiMethod& apiMethod) const;
    [[nodiscard]] Result<QUrl> urlOf(const ApiMethod& apiMethod) const;

    std::shared_ptr<const HostProvider> m_hostProvider;
    SessionConfiguration m_configuration;
    std::shared_ptr<const Logger> m_logger;
};

} // namespace quorvex::rest
