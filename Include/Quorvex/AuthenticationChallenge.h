#pragma once

#include <QList>
#include <QSslCertificate>
#include <QSslError>
#include <QString>

#include <functional>
#include <memory>

namespace quorvex {

/// The question whether to trust the server at the other end of a new connection.
struct AuthenticationChallenge {
    QString host;
    int port = 0;
    QList<QSslCertificate> certificateChain; ///< The server's own certificate comes first.
    QList<QSslError> errors;                 ///< What the system holds against it. Empty when the system trusts it.
};

enum class AuthChallengeDisposition {
    useCredential,                 ///< Trust the server, whatever the system says.
    performDefaultHandling,        ///< Trust the server if the system does.
    cancelAuthenticationChallenge, ///< Refuse the server, whatever the system says.
};

/// Decides on the trust of every new connection, before any byte of a request is sent.
///
/// It is called on the library's network thread (on the main thread for web pages) and must not block. It calls its
/// completion once, at once or later, from any thread; the request's time-out keeps running meanwhile.
///
/// Copies are the same handler and share their connections. A connection that one handler trusted never serves another.
class AuthenticationChallengeHandler {
public:
    using Completion = std::function<void(AuthChallengeDisposition)>;
    using Function = std::function<void(const AuthenticationChallenge&, Completion)>;

    /// No handler: the system decides.
    AuthenticationChallengeHandler() = default;

    template <class Callable>
    requires std::is_invocable_v<Callable, const AuthenticationChallenge&, Completion>
    AuthenticationChallengeHandler(Callable callable)
    {
        if (Function function = std::move(callable))
            m_function = std::make_shared<const Function>(std::move(function));
    }

    explicit operator bool() const { return m_function != nullptr; }

    /// The shared function, which is also the handler's identity. Null without a handler.
    [[nodiscard]] const std::shared_ptr<const Function>& function() const { return m_function; }

private:
    std::shared_ptr<const Function> m_function;
};

} // namespace quorvex
