#include "Platform/Rest/Connection.h"

#include "Platform/Rest/BodyReader.h"

#include <Quorvex/TransportError.h>

#include <QNetworkReply>
#include <QSslConfiguration>

#include <algorithm>
#include <condition_variable>
#include <mutex>

namespace quorvex::rest {

using namespace std::chrono_literals;

/// Qt cannot pause between a handshake and the request. We hold the network thread this long for the handler, which
/// covers an answer by way of another thread; for a slower one we hang up, and dial again when it comes.
static constexpr auto patienceWithHandler = 250ms;

/// A handler's answer, which may come from any thread at any time.
class Verdict {
public:
    void give(bool isTrusted)
    {
        const std::lock_guard lock(m_mutex);
        if (m_isTrusted)
            return;
        m_isTrusted = isTrusted;
        m_given.notify_all();
        if (m_listener)
            m_listener(isTrusted);
    }

    /// The answer, if it comes in time. Otherwise `listener` gets it later, unless `stopListening` is called first.
    std::optional<bool> waitBriefly(std::function<void(bool)> listener)
    {
        std::unique_lock lock(m_mutex);
        if (!m_given.wait_for(lock, patienceWithHandler, [this] { return m_isTrusted.has_value(); }))
            m_listener = std::move(listener);
        return m_isTrusted;
    }

    void stopListening()
    {
        const std::lock_guard lock(m_mutex);
        m_listener = nullptr;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_given;
    std::optional<bool> m_isTrusted;
    std::function<void(bool)> m_listener;
};

namespace {

std::shared_ptr<Verdict> ask(const AuthenticationChallengeHandler& handler, const AuthenticationChallenge& challenge)
{
    auto verdict = std::make_shared<Verdict>();
    (*handler.function())(challenge, [verdict, isValid = challenge.errors.isEmpty()](AuthChallengeDisposition answer) {
        verdict->give(answer == AuthChallengeDisposition::useCredential
                      || (answer == AuthChallengeDisposition::performDefaultHandling && isValid));
    });
    return verdict;
}

QUrl serverOf(const QUrl& url)
{
    return url.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment);
}

/// What every request of ours sets, made once: each request copies it and adds its own.
QNetworkRequest makeRequestPrototype()
{
    QNetworkRequest made;
    made.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    made.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    made.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    // With HTTP/2, Qt may send the request before the handshake can be refused.
    made.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    // What Qt would ask for; but Qt unpacks only what it asked for itself, and then takes a packed stream that stops
    // short for a whole body, and an encoding that it does not read for no encoding. `BodyReader` unpacks instead.
    made.setRawHeader("Accept-Encoding", "zstd, br, gzip, deflate");
    return made;
}

QNetworkRequest makeNetworkRequest(const HttpRequest& request)
{
    static const QNetworkRequest prototype = makeRequestPrototype();
    QNetworkRequest made = prototype;
    made.setUrl(request.url);
    if (request.challengeHandler) {
        // A resumed session skips the system's check, and the handler would be told that nothing is wrong.
        QSslConfiguration tls = made.sslConfiguration();
        tls.setSslOption(QSsl::SslOptionDisableSessionSharing, true);
        made.setSslConfiguration(tls);
    }
    for (auto header = request.headers.cbegin(); header != request.headers.cend(); ++header) {
        // A null array would remove the header, where an empty value is meant.
        made.setRawHeader(header.key().toUtf8(), header->isEmpty() ? QByteArray("") : header->toUtf8());
    }
    return made;
}

/// The error that Qt gives an answer of `status` that arrived whole. Qt calls a 4xx or 5xx status an error too.
QNetworkReply::NetworkError errorOfWholeAnswer(int status)
{
    using enum QNetworkReply::NetworkError;
    static constexpr std::pair<int, QNetworkReply::NetworkError> named[] = {
        {400, ProtocolInvalidOperationError},
        {401, AuthenticationRequiredError},
        {403, ContentAccessDenied},
        {404, ContentNotFoundError},
        {405, ContentOperationNotPermittedError},
        {407, ProxyAuthenticationRequiredError},
        {409, ContentConflictError},
        {410, ContentGoneError},
        {418, ProtocolInvalidOperationError},
        {500, InternalServerError},
        {501, OperationNotImplementedError},
        {503, ServiceUnavailableError},
    };
    if (const auto* found = std::ranges::find(named, status, &std::pair<int, QNetworkReply::NetworkError>::first);
        found != std::end(named))
        return found->second;
    return status > 500 ? UnknownServerError : status >= 400 ? UnknownContentError : NoError;
}

/// Whether the answer arrived whole: with a status, and without a failure of its own, such as a body that Qt could not
/// unpack, which it reports in place of the status's error.
bool hasWholeAnswer(const QNetworkReply& reply)
{
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    return status.isValid() && reply.error() == errorOfWholeAnswer(status.toInt());
}

/// Qt reads a head whole, whatever its size.
bool hasHeadTooLarge(const QNetworkReply& reply)
{
    qint64 size = 0;
    for (const auto& [name, value] : reply.rawHeaderPairs())
        size += name.size() + value.size();
    return size > maximumHeadSize;
}

Error wrongHead(const char* what)
{
    return TransportError{TransportError::Code::connectionFailed, QString("the answer's head %1").arg(what)};
}

/// The length that the answer's "Content-Length" gives its body, if it gives one, or the error of a length that is
/// malformed or past `maximumBodySize`. Qt reads the body by the first such field when that holds a number, signed or
/// not, and to the connection's end otherwise, as it does for a list of numbers in one field. It passes the fields on
/// joined into one list, so that a list in one field cannot be told from several fields, and it drops an empty field
/// that comes first, so that the rest looks like one number. So the length must be one decimal number, and any list is
/// refused, even of one number; the body that an empty first field leaves to the connection's end is held to the length
/// as it comes (`BodyReader`). The length of a 204 or 304 is checked alike, but none is given, since neither has a
/// body.
Result<std::optional<qint64>> lengthOfBody(const QNetworkReply& reply, qint64 maximumBodySize)
{
    if (!reply.hasRawHeader("Content-Length"))
        return std::optional<qint64>();
    const QByteArray length = reply.rawHeader("Content-Length").trimmed();
    if (length.isEmpty() || !std::ranges::all_of(length, [](char c) { return c >= '0' && c <= '9'; }))
        return wrongHead("gives its body a malformed length");
    bool fits = false;
    // A number of more digits than a length holds is past every limit.
    const qint64 size = length.toLongLong(&fits);
    if (!fits || size > maximumBodySize)
        return Error(answerTooLarge("body"));
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return status == 204 || status == 304 ? std::nullopt : std::optional(size);
}

/// The length that the answer's head gives its body, if it gives one, or what is wrong with the head: a limit that it
/// has passed, or that its "Content-Length" announces passing, or a framing of its body that it cannot be read by.
Result<std::optional<qint64>> readHead(const QNetworkReply& reply, qint64 maximumBodySize)
{
    // Qt passes on an interim answer, such as a 103, as if it were the last, without a body; the answer proper follows
    // it on the connection. No request of ours asks to switch protocols, so no answer of 1xx ends an exchange.
    if (const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(); status < 200) {
        return Error(TransportError{TransportError::Code::connectionFailed,
                                    QString("an interim answer (%1) came where the last was expected").arg(status)});
    }
    // Of a head with a malformed field, a space before a colon say, or with 100 fields or more, Qt drops every header
    // and keeps the status. Since every server sends some header, none at all means one of the two.
    if (reply.rawHeaderPairs().isEmpty())
        return wrongHead("holds a malformed field, or 100 fields or more, and none of its headers was kept");
    if (hasHeadTooLarge(reply))
        return Error(answerTooLarge("head"));
    // Qt reads the body by its transfer coding if that ends in "chunked", and by its length otherwise: a server and
    // whatever stands between may each take another end of the body, so the two together are an error.
    if (reply.hasRawHeader("Transfer-Encoding") && reply.hasRawHeader("Content-Length"))
        return wrongHead("gives its body both a transfer coding and a length");
    return lengthOfBody(reply, maximumBodySize);
}

/// A header's name in lower case, as Latin-1. Names are ASCII but for a hostile server's, and ASCII is lowered in
/// place.
QString lowerCaseName(const QByteArray& name)
{
    const bool isAscii = std::ranges::all_of(name, [](char byte) { return static_cast<unsigned char>(byte) < 0x80; });
    return isAscii ? QString::fromLatin1(name.toLower()) : QString::fromLatin1(name).toLower();
}

/// The answer that has ended, with the body that was read of it. Where the body went wrong, as one that ends short of
/// its length does when Qt sees the connection close, the body says better than Qt what did.
Result<HttpResponse> readAnswer(const QNetworkReply& reply, Result<QByteArray> body)
{
    if (body.isLeft())
        return body.left();
    if (!hasWholeAnswer(reply)) {
        const bool isUntrusted = reply.error() == QNetworkReply::SslHandshakeFailedError;
        return Error(
            TransportError{isUntrusted ? TransportError::Code::untrustedServer : TransportError::Code::connectionFailed,
                           reply.errorString()});
    }
    HttpResponse response{.status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                          .body = std::move(body).right()};
    for (const auto& [name, value] : reply.rawHeaderPairs())
        response.headers.insert(lowerCaseName(name), QString::fromUtf8(value));
    return response;
}

} // namespace

Connection::Connection(const HttpRequest& request, QObject* parent)
    : QObject(parent)
    , m_server(serverOf(request.url))
    , m_hasHandler(request.challengeHandler)
    , m_handler(request.challengeHandler.function())
{
    m_idleTimer.setInterval(2min);
    m_idleTimer.callOnTimeout(this, &Connection::close);
}

Connection::~Connection()
{
    if (m_awaitedVerdict)
        m_awaitedVerdict->stopListening();
    dropReply();
}

bool Connection::serves(const HttpRequest& request) const
{
    return !m_isClosed && !isOrphaned() && m_server == serverOf(request.url)
           && m_handler.lock() == request.challengeHandler.function();
}

void Connection::send(const HttpRequest& request, Completion<HttpResponse> completion)
{
    m_idleTimer.stop();
    m_request = request;
    m_isOfDownloads = request.isDownload;
    m_completion = std::move(completion);
    transmit();
}

void Connection::close()
{
    m_isClosed = true;
    m_completion = nullptr;
    dropReply();
    deleteLater();
}

void Connection::transmit()
{
    const QNetworkRequest request = makeNetworkRequest(m_request);
    m_reply = m_request.method == HttpMethod::post ? m_manager.post(request, m_request.body)
                                                   : m_manager.sendCustomRequest(request, verbOf(m_request.method));
    m_body.reset();
    m_hasReplyFinished = false;
    connect(m_reply, &QNetworkReply::finished, this, &Connection::didFinishReply);
    connect(m_reply, &QNetworkReply::metaDataChanged, this, &Connection::didReceive);
    connect(m_reply, &QNetworkReply::readyRead, this, &Connection::didReceive);
    m_hasShakenHands = false;
    connect(m_reply, &QNetworkReply::encrypted, this, &Connection::didShakeHands);
    if (!m_hasHandler)
        return;

    // The handshake may finish in spite of its errors: `checkTrust` has the last word, before anything is sent.
    m_sslErrors.clear();
    connect(m_reply, &QNetworkReply::sslErrors, this, [this](const QList<QSslError>& errors) {
        m_sslErrors = errors;
        m_reply->ignoreSslErrors(errors);
    });
}

void Connection::didShakeHands()
{
    // Qt quietly dials and sends again when a socket closes unanswered. That saves a call on a kept socket gone stale;
    // but a second handshake means that a fresh socket took the request, and the server may have acted on it.
    if (std::exchange(m_hasShakenHands, true) && m_request.method == HttpMethod::post)
        complete(Error(TransportError{TransportError::Code::connectionFailed, "the connection closed unanswered"}));
    else if (m_hasHandler)
        checkTrust();
}

void Connection::checkTrust()
{
    const AuthenticationChallenge challenge{.host = m_server.host(),
                                            .port = m_server.port(443),
                                            .certificateChain = m_reply->sslConfiguration().peerCertificateChain(),
                                            .errors = std::exchange(m_sslErrors, {})};
    if (std::exchange(m_acceptedChain, std::nullopt) == challenge.certificateChain)
        return;

    const auto verdict = ask(m_request.challengeHandler, challenge);
    const auto isTrusted = verdict->waitBriefly([this, chain = challenge.certificateChain](bool isAccepted) {
        QMetaObject::invokeMethod(
            this, [=, this] { didAnswerLate(isAccepted, chain); }, Qt::QueuedConnection);
    });
    if (!isTrusted) {
        m_awaitedVerdict = verdict;
        dropReply();
    } else if (!*isTrusted) {
        refuseServer();
    }
}

void Connection::didAnswerLate(bool isTrusted, const QList<QSslCertificate>& chain)
{
    if (m_isClosed)
        return;
    if (!isTrusted)
        return refuseServer();
    m_acceptedChain = chain;
    m_manager.clearConnectionCache();
    transmit();
}

void Connection::dropReply()
{
    if (QNetworkReply* reply = std::exchange(m_reply, nullptr)) {
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
}

void Connection::didFinishReply()
{
    m_hasReplyFinished = true;
    didReceive();
}

void Connection::didReceive()
{
    if (const std::optional<Error> failure = readArrived())
        return complete(*failure);
    if (m_body && m_body->isBehind())
        return readOnLater();
    if (m_hasReplyFinished)
        complete(readAnswer(*m_reply, m_body ? m_body->finish() : Result<QByteArray>(QByteArray())));
}

void Connection::readOnLater()
{
    if (m_readingOn == m_reply)
        return;
    m_readingOn = m_reply;
    QMetaObject::invokeMethod(
        this,
        [this, reply = m_readingOn] {
            if (m_readingOn == reply)
                m_readingOn = nullptr;
            if (reply && reply == m_reply)
                didReceive();
        },
        Qt::QueuedConnection);
}

std::optional<Error> Connection::readArrived()
{
    if (!m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
        return std::nullopt;
    if (!m_body) {
        const Result<std::optional<qint64>> length = readHead(*m_reply, m_request.maximumBodySize);
        if (length.isLeft())
            return length.left();
        m_body.emplace(m_reply->rawHeader("Content-Encoding"), m_reply->rawHeader("Transfer-Encoding"),
                       m_request.maximumBodySize, length.right());
    }
    return m_body->read(m_reply->readAll());
}

void Connection::refuseServer()
{
    complete(Error(TransportError{TransportError::Code::untrustedServer, "the server's certificate was refused"}));
}

void Connection::complete(const Result<HttpResponse>& result)
{
    // The answer goes first, so that the pool may wake while the reply is dropped. The connection is free by then and
    // may be given the next request at once.
    QNetworkReply* const reply = std::exchange(m_reply, nullptr);
    m_request = {};
    m_body.reset();
    std::exchange(m_completion, nullptr)(result);
    if (reply) {
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
    if (!isBusy() && !m_isClosed)
        m_idleTimer.start();
}

} // namespace quorvex::rest
