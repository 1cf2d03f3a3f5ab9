#include "Platform/Rest/ApiSession.h"

#include "Platform/Rest/Transport.h"

#include <Quorvex/TransportError.h>

namespace quorvex::rest {
namespace {

Error invalidRequest(const QString& why)
{
    return TransportError{TransportError::Code::invalidRequest, why};
}

/// A line shows this much of what an answer was read as, which may hold whatever names or texts a server sent.
constexpr qsizetype mostLoggedCharacters = 1024;

/// The start of `text`, and its size, if it is longer than a line shows; never half of a pair of surrogates.
QString loggedPart(const QString& text)
{
    if (text.size() <= mostLoggedCharacters)
        return text;
    const qsizetype shown = mostLoggedCharacters - (text[mostLoggedCharacters - 1].isHighSurrogate() ? 1 : 0);
    return text.first(shown) + QString("… (%1 characters in all)").arg(text.size());
}

} // namespace

CallLog::CallLog(std::shared_ptr<const Logger> logger, const HttpRequest& request)
    : m_logger(std::move(logger))
    , m_call(verbOf(request.method) + ' ' + request.url.toEncoded())
{
    m_clock.start();
}

void CallLog::write(const Result<HttpResponse>& exchange, const Error* failure) const
{
    QString outcome = exchange.isRight() ? QString::number(exchange.right().status) : exchange.left().description();
    if (exchange.isRight() && failure)
        outcome += ": " + failure->description();
    m_logger->log(m_call + " -> " + loggedPart(outcome) + " (" + QString::number(m_clock.elapsed()) + " ms)");
}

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

Promise<HttpResponse> ApiSession::exchange(const ApiMethod& apiMethod, std::shared_ptr<const CallLog>& log) const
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
    if (m_logger)
        log = std::make_shared<const CallLog>(m_logger, request);
    return send(request);
}

Result<QUrl> ApiSession::urlOf(const ApiMethod& apiMethod) const
{
    const Result<QUrl> base = m_hostProvider->host(apiMethod.hostProviderKey);
    if (base.isLeft())
        return base;

    // Written as one encoded text, and handed to the address once: a segment at a time costs a conversion each.
    static const QByteArray allowedInSegment = "!$&'()*+,;=:@";
    QUrl url = base.right();
    QByteArray path = url.path(QUrl::FullyEncoded).toLatin1();
    for (const QString& segment : apiMethod.path) {
        // These two are resolved on the way however they are encoded, and would lead to another method.
        if (segment == u"." || segment == u"..")
            return invalidRequest("an identifier cannot stand in a path");
        path += '/';
        path += QUrl::toPercentEncoding(segment, allowedInSegment);
    }
    url.setPath(QString::fromLatin1(path), QUrl::StrictMode);
    return url;
}

} // namespace quorvex::rest
