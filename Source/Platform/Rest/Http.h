#pragma once

// The two halves of an HTTP exchange, as plain values.

#include <Quorvex/AuthenticationChallenge.h>

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QUrl>

#include <chrono>
#include <optional>

namespace quorvex::rest {

enum class HttpMethod { get, post, delete_ };

[[nodiscard]] QByteArray verbOf(HttpMethod method);

using Headers = QMap<QString, QString>;

inline constexpr std::chrono::seconds defaultRequestTimeout{60};

struct HttpRequest {
    HttpMethod method = HttpMethod::get;
    QUrl url;
    Headers headers;
    QByteArray body;
    /// For the whole exchange, waiting for a connection and for the challenge handler included.
    std::chrono::milliseconds timeout = defaultRequestTimeout;
    AuthenticationChallengeHandler challengeHandler;
};

/// A whole answer, of any status.
struct HttpResponse {
    int status = 0;
    Headers headers; ///< With lower-case names.
    QByteArray body;
};

/// The https address that `host` names, if it is one, or a host name with an optional port.
[[nodiscard]] std::optional<QUrl> httpsUrlOfHost(const QString& host);

} // namespace quorvex::rest
