// HTTPS on loopback, with a thread for each connection.
#pragma once

#include "Crypto.h"

#include <Sandbox/Sandbox.h>

#include <atomic>
#include <thread>

namespace quorvex::sandbox {

/// A request with its target taken apart.
struct Call : Request {
    std::string path; ///< Not decoded.
    std::map<std::string, std::string> query;

    /// Empty if there is no such query item.
    std::string parameter(const std::string& name) const { return query.contains(name) ? query.at(name) : ""; }
};

struct Reply {
    Answer answer;
    Delivery delivery = Delivery::Whole;
    std::optional<Flood> flood;
};

/// Destruction cuts every connection and waits for the handlers that still run.
class Server {
public:
    /// Runs on the connection's thread, and may block it.
    using Handler = std::function<Reply(const Call&)>;

    /// Takes the port; requests are served only after `start`.
    explicit Server(int port);

    void start(Handler handler);
    int port() const { return m_port; }
    int connectionCount() const { return m_connectionCount; }
    int endedConnectionCount() const { return m_endedConnectionCount; }
    size_t floodedBytes() const { return m_floods.bytes; }
    int endedFloodCount() const { return m_floods.ended; }
    const std::string& certificatePem() const { return m_tls.certificatePem; }

    struct Floods {
        std::atomic<size_t> bytes = 0;
        std::atomic<int> ended = 0;
    };

private:
    /// Closes its socket only after its thread has ended, so that the number cannot be reused in between.
    struct Worker {
        ~Worker();

        int socket = -1;
        std::atomic<bool> finished = false;
        std::thread thread;
    };

    void acceptConnections();

    TlsIdentity m_tls;
    Handler m_handler;
    int m_port = 0;
    std::atomic<int> m_connectionCount = 0;
    std::atomic<int> m_endedConnectionCount = 0;
    Floods m_floods;
    Worker m_listener; // Last, since its thread uses all of the above.
};

} // namespace quorvex::sandbox
