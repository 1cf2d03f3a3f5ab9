#pragma once

#include "Platform/Async/Promise.h"
#include "Platform/Rest/ApiMethod.h"

#include <QElapsedTimer>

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

/// Receives one line per call, from any thread. A line never holds a header or a body; it holds the description of the
/// error that an answer was read as, which names keys but no values.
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

/// The line that a logger gets of one call, once its answer has been read.
class CallLog {
public:
    CallLog(std::shared_ptr<const Logger> logger, const HttpRequest& request);

    /// `failure` is what a whole answer was read as, when that is no value.
    void write(const Result<HttpResponse>& exchange, const Error* failure) const;

private:
    std::shared_ptr<const Logger> m_logger;
    QString m_call;
    QElapsedTimer m_clock;
};

/// A call under way, whose answer `Response::processResponse` will read. Dropping it does not stop the call.
template <class Response>
class Task {
public:
    explicit Task(Promise<HttpResponse> exchange, std::shared_ptr<const CallLog> log = nullptr)
        : m_exchange(std::move(exchange))
        , m_log(std::move(log))
    {
    }

    /// Called once for each task.
    [[nodiscard]] Promise<Response> responsePromise() const
    {
        return m_exchange.template mapResult<Response>([log = m_log](const Result<HttpResponse>& exchange) {
            Result<Response> response = Response::processResponse(exchange);
            if (log)
                log->write(exchange, response.isLeft() ? &response.left() : nullptr);
            return response;
        });
    }

private:
    Promise<HttpResponse> m_exchange;
    std::shared_ptr<const CallLog> m_log;
};

/// Sends API methods over HTTPS. Immutable, and so safe on every thread.
class ApiSession {
public:
    ApiSession(std::shared_ptr<const HostProvider> hostProvider, SessionConfiguration configuration,
               std::shared_ptr<const Logger> logger);

    template <class Response>
    [[nodiscard]] Task<Response> perform(const ApiMethod& apiMethod) const
    {
        std::shared_ptr<const CallLog> log;
        Promise<HttpResponse> answer = exchange(apiMethod, log);
        return Task<Response>(std::move(answer), std::move(log));
    }

    /// Sends a request value, which knows its own response type.
    template <class Method>
    [[nodiscard]] Task<typename Method::Response> perform(const Method& method) const
    {
        return perform<typename Method::Response>(method.apiMethod());
    }

private:
    /// Sets `log` when there is a logger and the request is sent.
    [[nodiscard]] Promise<HttpResponse> exchange(const ApiMethod& apiMethod, std::shared_ptr<const CallLog>& log) const;
    [[nodiscard]] Result<QUrl> urlOf(const ApiMethod& apiMethod) const;

    std::shared_ptr<const HostProvider> m_hostProvider;
    SessionConfiguration m_configuration;
    std::shared_ptr<const Logger> m_logger;
};

} // namespace quorvex::rest
