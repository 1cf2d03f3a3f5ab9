#include "Platform/Rest/Transport.h"

#include "Platform/Rest/Connection.h"

#include <Quorvex/TransportError.h>

#include <QCoreApplication>
#include <QSslConfiguration>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <list>
#include <mutex>

namespace quorvex::rest {
namespace {

/// The connections of a server and challenge handler, idle ones included. Those of another handler to the same server
/// are counted apart.
constexpr int maximumConnectionsPerServer = 6;

/// Downloads leave the last of these connections to calls, so that a call finds one however many pictures come.
constexpr int maximumDownloadConnectionsPerServer = maximumConnectionsPerServer - 1;

/// A new connection costs about this much over a real network, so a request waits as long for a busy connection of its
/// own kind first: a call for one that carries a call, a download for one that carries a download. A download may hold
/// its connection for seconds, and a call that waited for it would wait behind all of it; and a download takes a
/// connection of the calls only while another of theirs is idle too, so one that came free would seldom be its own.
constexpr std::chrono::milliseconds patienceWithBusyConnection{100};

/// Gives each request a connection of its own server and handler, or has it wait for one. Lives on the network thread.
class ConnectionPool final : public QObject {
public:
    void add(HttpRequest request, const Promise<HttpResponse>& outcome)
    {
        QSslConfiguration::defaultConfiguration(); // Loading TLS the first time is not the server's delay.
        const auto exchange = m_exchanges.emplace(m_exchanges.end());
        exchange->request = std::move(request);
        exchange->outcome = outcome;
        exchange->deadline.setTimerType(Qt::PreciseTimer);
        exchange->deadline.callOnTimeout(this, [this, exchange] {
            finish(exchange, Error(TransportError{TransportError::Code::timedOut, "the request timed out"}));
        });
        exchange->deadline.start(exchange->request.timeout);
        exchange->isPatient = true;
        closeOrphanedConnections();
        startWaitingExchanges();
        if (exchange->connection)
            return;
        exchange->patience.setSingleShot(true);
        exchange->patience.callOnTimeout(this, [this, exchange] {
            exchange->isPatient = false;
            startWaitingExchanges();
        });
        exchange->patience.start(patienceWithBusyConnection);
    }

private:
    struct Exchange {
        HttpRequest request;
        Promise<HttpResponse> outcome;
        QTimer deadline;
        QTimer patience;
        /// Waits for a busy connection of its server rather than opening another, until `patience` runs out: see
        /// `patienceWithBusyConnection`.
        bool isPatient = false;
        Connection* connection = nullptr;
    };
    using Exchanges = std::list<Exchange>;

    void startWaitingExchanges()
    {
        for (auto exchange = m_exchanges.begin(); exchange != m_exchanges.end(); ++exchange) {
            if (exchange->connection)
                continue;
            exchange->connection = freeConnectionFor(exchange->request, exchange->isPatient);
            if (exchange->connection) {
                exchange->connection->send(exchange->request, [this, exchange](const Result<HttpResponse>& result) {
                    finish(exchange, result);
                });
            }
        }
    }

    /// The connections of one kind, calls or downloads, by the request that they carry or carried last.
    struct Kind {
        int busy = 0;
        int idle = 0;
        Connection* firstIdle = nullptr;
    };

    /// The connections of a server and handler, in one pass over them.
    struct Census {
        int connections = 0;
        Kind calls;
        Kind downloads;
    };

    [[nodiscard]] Census censusFor(const HttpRequest& request) const
    {
        Census census;
        for (QObject* child : children()) {
            auto* connection = static_cast<Connection*>(child);
            if (!connection->serves(request))
                continue;
            ++census.connections;
            Kind& kind = connection->isOfDownloads() ? census.downloads : census.calls;
            if (connection->isBusy()) {
                ++kind.busy;
            } else if (++kind.idle == 1) {
                kind.firstIdle = connection;
            }
        }
        return census;
    }

    /// An idle connection of the request's server and handler, or a new one; null while the request waits. The rule:
    /// - a request takes an idle connection of its own kind, or else of the other; but a download leaves to calls the
    ///   last idle one of theirs, and opens one of its own instead, so that the calls of a sign-in pay one handshake
    ///   whatever the pictures do;
    /// - while it is patient, it waits for a busy connection of its own kind, never for one of the other;
    /// - a server and handler have at most six connections, idle ones included, and downloads hold at most five of
    ///   them; another handler's connections to the same server are counted apart.
    Connection* freeConnectionFor(const HttpRequest& request, bool isPatient)
    {
        const Census census = censusFor(request);
        const Kind& own = request.isDownload ? census.downloads : census.calls;
        const Kind& other = request.isDownload ? census.calls : census.downloads;
        if (request.isDownload && own.busy >= maximumDownloadConnectionsPerServer)
            return nullptr;
        if (own.firstIdle)
            return own.firstIdle;
        if (other.idle > (request.isDownload ? 1 : 0))
            return other.firstIdle;
        const bool waits = isPatient && own.busy > 0;
        return !waits && census.connections < maximumConnectionsPerServer ? new Connection(request, this) : nullptr;
    }

    /// A connection whose challenge handler is gone serves no request again.
    void closeOrphanedConnections()
    {
        for (QObject* child : children()) {
            if (auto* connection = static_cast<Connection*>(child); connection->isOrphaned())
                connection->close();
        }
    }

    void finish(Exchanges::iterator exchange, const Result<HttpResponse>& result)
    {
        if (result.isLeft() && exchange->connection)
            exchange->connection->close();
        exchange->outcome.resolve(result); // First, so that the pool may wake while this thread tidies up.
        m_exchanges.erase(exchange);
        startWaitingExchanges();
    }

    Exchanges m_exchanges;
};

/// The thread that owns every Qt network object. It starts with the first request and ends with the application object.
class NetworkThread {
public:
    static NetworkThread& instance()
    {
        static auto* const thread = new NetworkThread;
        return *thread;
    }

    /// False when there is no application object, and so no event loop to be had.
    bool post(const HttpRequest& request, const Promise<HttpResponse>& outcome)
    {
        const std::lock_guard lock(m_mutex);
        if (m_hasStopped || !QCoreApplication::instance())
            return false;
        if (!m_pool)
            start();
        return QMetaObject::invokeMethod(
            m_pool, [pool = m_pool, request, outcome] { pool->add(request, outcome); }, Qt::QueuedConnection);
    }

private:
    void start()
    {
        m_thread.setObjectName("Quorvex network");
        m_pool = new ConnectionPool;
        m_pool->moveToThread(&m_thread);
        QObject::connect(&m_thread, &QThread::finished, m_pool, &QObject::deleteLater);
        m_thread.start();
        qAddPostRoutine([] { instance().stop(); });
    }

    void stop()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_hasStopped = true;
        }
        m_thread.quit();
        m_thread.wait();
    }

    std::mutex m_mutex;
    QThread m_thread;
    ConnectionPool* m_pool = nullptr;
    bool m_hasStopped = false;
};

/// Qt passes line breaks through, which would let a value add headers of its own.
bool isSafeHeaderValue(const QString& value)
{
    return !value.contains('\r') && !value.contains('\n') && !value.contains(QChar::Null);
}

Promise<HttpResponse> refuse(const QString& why)
{
    return Promise<HttpResponse>::left(TransportError{TransportError::Code::invalidRequest, why});
}

} // namespace

Promise<HttpResponse> send(HttpRequest request)
{
    if (request.url.scheme() != "https" && request.url.scheme() != "http")
        return refuse("the address is no web address");
    if (!std::all_of(request.headers.cbegin(), request.headers.cend(), isSafeHeaderValue))
        return refuse("a header value holds a line break or a NUL");

    Promise<HttpResponse> outcome;
    if (!NetworkThread::instance().post(request, outcome))
        return refuse("there is no QCoreApplication");
    return outcome;
}

} // namespace quorvex::rest
