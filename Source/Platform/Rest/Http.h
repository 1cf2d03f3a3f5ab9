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

/// An answer of the identity service holds a few KiB; this is a thousand times as much.
inline constexpr qint64 defaultMaximumBodySize = qint64(4) << 20;

/// The names and values of an answer's headers, together, may hold this much.
inline constexpr qint64 maximumHeadSize = qint64(64) << 10;

struct HttpRequest {
    HttpMethod method = HttpMethod::get;
    QUrl url;
    Headers headers;
    QByteArray body;
    /// For the whole exchange, waiting for a connection and for the challenge handler included.
    std::chrono::milliseconds timeout = defaultRequestTimeout;
    AuthenticationChallengeHandler challengeHandler;
    /// Decompressed. An answer that announces or brings more fails as soon as it does, and the rest is not read.
    qint64 maximumBodySize = defaultMaximumBodySize;
    /// Whether it fetches something that may take long to come, such as a picture, rather than calling the service: no
    /// call waits for a connection that carries one.
    bool isDownload = false;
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
