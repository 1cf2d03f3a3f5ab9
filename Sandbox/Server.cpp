#include "Server.h"

#include <httplib.h>
#include <netinet/tcp.h>

#include <algorithm>
#include <csignal>
#include <list>
#include <sstream>
#include <system_error>

namespace quorvex::sandbox {
namespace {

constexpr char certifiedNames[] = "IP:127.0.0.1,DNS:localhost,DNS:www.localhost,DNS:esia.localhost,DNS:sber.localhost,"
                                  "DNS:drumveld.localhost,DNS:*.drumveld.localhost";

void switchOn(int socket, int level, int option)
{
    const int on = 1;
    setsockopt(socket, level, option, &on, sizeof on);
}

/// Lets a write to a closed connection fail instead of ending the program, here and in the threads started from here.
void blockBrokenPipeSignal()
{
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

/// httplib decodes and trims header values and drops empty ones; tests need them as they were sent.
Headers rawHeaders(const std::string& request)
{
    Headers headers;
    std::istringstream lines(request.substr(request.find('\n') + 1));
    for (std::string line; std::getline(lines, line, '\r') && line.find(':') != std::string::npos; lines.ignore()) {
        const size_t colon = line.find(':');
        headers.emplace_back(line.substr(0, colon), line.substr(colon + (line[colon + 1] == ' ' ? 2 : 1)));
    }
    return headers;
}

/// One TLS connection. httplib parses and formats HTTP, but the socket stays ours: its own loop polls while idle,
/// is slow to stop, and cannot break an answer off.
class Connection final : httplib::Server, httplib::Stream {
public:
    Connection(int socket, int number, SSL_CTX* context, const sandbox::Server::Handler& handler,
               sandbox::Server::Floods& floods)
        : m_socket(socket)
        , m_number(number)
        , m_tls(SSL_new(context), SSL_free)
        , m_handler(handler)
        , m_floods(floods)
    {
        const std::string anyPath = R"([\s\S]*)";
        const Handler handle = [this](const auto& request, auto& response) { respond(request, response); };
        Get(anyPath, handle).Post(anyPath, handle).Put(anyPath, handle).Patch(anyPath, handle).Delete(anyPath, handle);
        set_keep_alive_max_count(std::numeric_limits<int>::max()).set_keep_alive_timeout(24L * 60 * 60);
    }

    void serve()
    {
        if (!m_tls || !SSL_set_fd(m_tls.get(), m_socket) || SSL_accept(m_tls.get()) != 1)
            return;
        const auto noCompression = [](httplib::Request& request) { request.headers.erase("Accept-Encoding"); };
        for (bool isLast = false; !isLast && process_request(*this, false, isLast, noCompression) && flush();)
            m_received.clear();
    }

private:
    void respond(const httplib::Request& request, httplib::Response& response)
    {
        m_reply = m_handler({{request.method, request.target, rawHeaders(m_received), request.body, m_number},
                             request.target.substr(0, request.target.find('?')),
                             {request.params.begin(), request.params.end()}});
        response.status = m_reply.answer.status;
        response.body = m_reply.answer.body;
        response.headers.insert(m_reply.answer.headers.begin(), m_reply.answer.headers.end());
        if (!response.has_header("Content-Type"))
            response.set_header("Content-Type", "application/json");
    }

    /// Sends the answer in one piece, and tells whether the connection goes on.
    bool flush()
    {
        const Reply reply = std::exchange(m_reply, {});
        std::string bytes = std::exchange(m_unsent, {});
        if (reply.flood) {
            flood(reply.answer, *reply.flood);
            return false;
        }
        if (reply.delivery == Delivery::Drop)
            return false;
        if (reply.delivery == Delivery::CutOff)
            bytes.resize(bytes.size() - std::clamp<size_t>(reply.answer.body.size() / 2, 1, bytes.size()));
        return SSL_write(m_tls.get(), bytes.data(), static_cast<int>(bytes.size())) > 0
               && reply.delivery == Delivery::Whole;
    }

    /// Writes the head as httplib would not, and then the flood, until its end or until the client hangs up.
    void flood(const Answer& answer, const Flood& flood)
    {
        using Kind = Flood::Kind;
        std::string head = "HTTP/1.1 " + std::to_string(answer.status) + " Flood\r\nContent-Type: image/png\r\n";
        for (const auto& [name, value] : answer.headers)
            head += name + ": " + value + "\r\n";
        if (flood.kind == Kind::DeclaredBody || flood.kind == Kind::WithheldBody)
            head += "Content-Length: " + std::to_string(flood.bytes) + "\r\n";
        const bool hasOwnCoding =
            std::ranges::any_of(answer.headers, [](const auto& header) { return header.first == "Transfer-Encoding"; });
        if (flood.kind == Kind::ChunkedBody && !hasOwnCoding)
            head += "Transfer-Encoding: chunked\r\n";
        if (flood.kind == Kind::BodyUntilClose)
            head += "Connection: close\r\n";
        if (flood.kind != Kind::Headers)
            head += "\r\n";
        const char* ending = flood.kind == Kind::ChunkedBody ? "0\r\n\r\n"
                             : flood.kind == Kind::Headers   ? "Content-Length: 0\r\n\r\n"
                                                             : "";
        const bool isHeadOut = writeOut(head);
        if (isHeadOut && flood.kind == Kind::WithheldBody)
            waitForHangUp();
        else if (isHeadOut && writeFlood(answer.body, flood) && writeOut(ending) && flood.kind == Kind::BodyUntilHangUp)
            waitForHangUp();
        ++m_floods.ended;
    }

    /// False once the client has hung up.
    bool writeFlood(const std::string& start, const Flood& flood)
    {
        const bool isHeaders = flood.kind == Flood::Kind::Headers;
        const size_t piece = isHeaders ? 1024 : 64 * 1024;
        for (size_t sent = 0; sent < flood.bytes; sent += piece) {
            std::string bytes = isHeaders ? "X-Flood: " + std::string(piece - 11, 'h') + "\r\n"
                                          : start.substr(std::min(sent, start.size()), piece);
            if (!isHeaders)
                bytes.resize(std::min(piece, flood.bytes - sent), '\0');
            if (flood.kind == Flood::Kind::ChunkedBody) {
                std::ostringstream framed;
                framed << std::hex << bytes.size() << "\r\n" << bytes << "\r\n";
                bytes = framed.str();
            }
            if (!writeOut(bytes))
                return false;
            m_floods.bytes += bytes.size();
        }
        return true;
    }

    /// Returns once the client has closed the connection, or the server is stopping.
    void waitForHangUp()
    {
        char byte = 0;
        while (SSL_read(m_tls.get(), &byte, 1) > 0) {}
    }

    bool writeOut(const std::string& bytes)
    {
        return bytes.empty() || SSL_write(m_tls.get(), bytes.data(), static_cast<int>(bytes.size())) > 0;
    }

    ssize_t read(char* bytes, size_t size) override
    {
        const int count = SSL_read(m_tls.get(), bytes, static_cast<int>(size));
        if (count <= 0)
            return -1;
        m_received.append(bytes, count);
        return count;
    }

    ssize_t write(const char* bytes, size_t size) override
    {
        m_unsent.append(bytes, size);
        return static_cast<ssize_t>(size);
    }

    bool is_readable() const override { return true; }
    bool is_writable() const override { return true; }
    void get_remote_ip_and_port(std::string&, int&) const override {}
    void get_local_ip_and_port(std::string&, int&) const override {}
    socket_t socket() const override { return m_socket; }

    int m_socket;
    int m_number;
    std::unique_ptr<SSL, decltype(&SSL_free)> m_tls;
    const sandbox::Server::Handler& m_handler;
    sandbox::Server::Floods& m_floods;
    std::string m_received;
    std::string m_unsent;
    Reply m_reply;
};

} // namespace

Server::Worker::~Worker()
{
    shutdown(socket, SHUT_RDWR);
    if (thread.joinable())
        thread.join();
    close(socket);
}

Server::Server(int port)
    : m_tls(certifiedNames)
{
    const int listener = m_listener.socket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    switchOn(listener, SOL_SOCKET, SO_REUSEADDR);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(listener, generic, size) || listen(listener, SOMAXCONN) || getsockname(listener, generic, &size))
        throw std::system_error(errno, std::generic_category(), "cannot listen on port " + std::to_string(port));
    m_port = ntohs(address.sin_port);
}

void Server::start(Handler handler)
{
    m_handler = std::move(handler);
    m_listener.thread = std::thread(&Server::acceptConnections, this);
}

void Server::acceptConnections()
{
    blockBrokenPipeSignal();
    std::list<Worker> workers;
    while (true) {
        const int socket = accept4(m_listener.socket, nullptr, nullptr, SOCK_CLOEXEC);
        if (socket < 0 && errno == EINVAL) // The listener was shut down.
            return;
        workers.remove_if([](const Worker& worker) { return worker.finished.load(); });
        if (socket < 0)
            continue;
        const int number = ++m_connectionCount;
        switchOn(socket, IPPROTO_TCP, TCP_NODELAY);
        Worker& worker = workers.emplace_back();
        worker.socket = socket;
        worker.thread = std::thread([this, &worker, number] {
            Connection(worker.socket, number, m_tls.context.get(), m_handler, m_floods).serve();
            shutdown(worker.socket, SHUT_RDWR);
            ++m_endedConnectionCount;
            worker.finished = true;
        });
    }
}

} // namespace quorvex::sandbox
