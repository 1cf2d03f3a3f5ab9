#include "Platform/Rest/ApiSession.h"

#include "Platform/Rest/Transport.h"

#include <Quorvex/TransportError.h>

#include <QElapsedTimer>

namespace quorvex::rest {
namespace {

Error invalidRequest(const QString& why)
{
    return TransportError{TransportError::Code::invalidRequest, why};
}

/// Sends the request, and logs its outcome before the caller hears of it.
Promise<HttpResponse> sendLogged(const HttpRequest& request, const std::shared_ptr<const Logger>& logger)
{
    QElapsedTimer clock;
    clock.start();
    const QString call = verbOf(request.method) + ' ' + request.url.toEncoded();
    Promise<HttpResponse> logged;
    send(request).always([=](const Result<HttpResponse>& result) {
        const QString outcome = result.isRight() ? QString::number(result.right().status) : result.left().description();
        logger->log(call + " -> " + outcome + " (" + QString::number(clock.elapsed()) + " ms)");
        logged.resolve(result);
    });
    return logged;
}

} // namespace

QString describeError(const HostProviderError& error)
{
    return "No host is known for the key " + error.unknownKey;
}

ApiSession::ApiSession(std::shared_ptr<const HostProvider> hostProvider, SessionConfiguration configuration,
                       std::shared_ptr<const Logger> logger)
    : m_hostProvider(std::move(hostProvider))
    , m_configuration(std::move(configuration))
    , m_logger(std::move(logger))
{
}

Promise<HttpResponse> ApiSession::exchange(const ApiMethod& apiMethod) const
{
    const Result<QUrl> url = urlOf(apiMethod);
    if (url.isLeft())
        return Promise<HttpResponse>::left(url.left());

    HttpRequest request{.method = apiMethod.httpMethod,
                        .url = url.right(),
                        .headers = m_configuration.additionalHeaders,
                        .timeout = m_configuration.requestTimeout,
                        .challengeHandler = m_configuration.challengeHandler};
    request.headers.insert(apiMethod.headers);
    if (!apiMethod.parameters.isNull()) {
        request.headers.insert("Content-Type", "application/json");
        request.body = apiMethod.parameters.toJson(QJsonDocument::Compact);
    }
    return m_logger ? sendLogged(request, m_logger) : send(request);
}

Result<QUrl> ApiSession::urlOf(const ApiMethod& apiMethod) const
{
    const Result<QUrl> base = m_hostProvider->host(apiMethod.hostProviderKey);
    if (base.isLeft())
        return base;

    QUrl url = base.right();
    QString path = url.path(QUrl::FullyEncoded);
    for (const QString& segment : apiMethod.path) {
        // These two are resolved on the way however they are encoded, and would lead to another method.
        if (segment == "." || segment == "..")
            return invalidRequest("an identifier cannot stand in a path");
        path += '/' + QUrl::toPercentEncoding(segment, "!$&'()*+,;=:@");
    }
    url.setPath(path, QUrl::StrictMode);
    return url;
}

} // namespace quorvex::rest
