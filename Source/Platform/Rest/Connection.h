#pragma once

#include "Platform/Rest/BodyReader.h"
#include "Platform/Rest/Http.h"

#include <Quorvex/Error.h>

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QTimer>

namespace quorvex::rest {

class Verdict;

/// One kept connection to one server, vouched for by one challenge handler, carrying one request at a time.
///
/// Qt reports a handshake only to the request that is waiting on it. A manager that is given several requests opens
/// spare sockets that nobody is told about, and would later send over them unchecked. Hence one manager per connection,
/// and no reuse after a failure.
class Connection final : public QObject {
public:
    /// A connection to the server of `request`, for its handler. It closes itself after two idle minutes.
    Connection(const HttpRequest& request, QObject* parent);
    ~Connection() override;

    [[nodiscard]] bool serves(const HttpRequest& request) const;
    [[nodiscard]] bool isBusy() const { return m_completion != nullptr; }
    /// Whether its challenge handler is gone, so that no request can ask for it again.
    [[nodiscard]] bool isOrphaned() const { return m_hasHandler && m_handler.expired(); }
    /// Whether the request that it carries, or carried last, is a download.
    [[nodiscard]] bool isOfDownloads() const { return m_isOfDownloads; }

    /// Calls `completion` once, from the event loop, unless the connection is closed first.
    void send(const HttpRequest& request, Completion<HttpResponse> completion);

    /// Drops whatever is under way, and deletes the connection later.
    void close();

private:
    void transmit();
    void didShakeHands();
    void checkTrust();
    void didAnswerLate(bool isTrusted, const QList<QSslCertificate>& chain);
    void dropReply();
    void didFinishReply();
    /// Refuses an answer as soon as it passes a limit or turns out unreadable, before more of it is read; and completes
    /// it once it has finished and all of its body is read.
    void didReceive();
    /// Goes on reading a body that unpacks to more than one slice after the events that wait meanwhile.
    void readOnLater();
    /// Reads what has come of the answer's body, once its head is there; the first failure, if any.
    std::optional<Error> readArrived();
    void refuseServer();
    void complete(const Result<HttpResponse>& result);

    const QUrl m_server;
    const bool m_hasHandler;
    const std::weak_ptr<const AuthenticationChallengeHandler::Function> m_handler;
    QNetworkAccessManager m_manager;
    QTimer m_idleTimer;
    bool m_isClosed = false;

    HttpRequest m_request;
    bool m_isOfDownloads = false;
    Completion<HttpResponse> m_completion;
    QNetworkReply* m_reply = nullptr;
    bool m_hasShakenHands = false;       ///< For `m_reply`.
    std::optional<BodyReader> m_body;    ///< Of `m_reply`, once its head has come.
    bool m_hasReplyFinished = false;     ///< For `m_reply`.
    QPointer<QNetworkReply> m_readingOn; ///< The reply for which `readOnLater` has a call waiting.
    QList<QSslError> m_sslErrors;
    std::shared_ptr<Verdict> m_awaitedVerdict;
    /// What the handler accepted too late for the socket that it was asked about. Good for the next handshake only.
    std::optional<QList<QSslCertificate>> m_acceptedChain;
};

} // namespace quorvex::rest
