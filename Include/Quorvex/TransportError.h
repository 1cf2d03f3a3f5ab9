#pragma once

#include <QString>

namespace quorvex {

/// A request that got no whole answer.
struct TransportError {
    enum class Code {
        invalidRequest,  ///< Nothing was sent: the host is no https address, or an id or a header value is unsafe.
        untrustedServer, ///< Nothing was sent: the system or the challenge handler refused the server.
        timedOut,
        /// The server was unreachable, the connection broke before the answer was complete, its head could not be read
        /// or framed its body in a way that is not read, or its packed body could not be unpacked whole: a stream that
        /// stops short or is broken, or an encoding that is not read.
        connectionFailed,
        /// The answer's headers passed 64 KiB, or its body 4 MiB (8 MiB for a picture), and it was not read further.
        tooLarge,
    };

    Code code;
    QString detail; ///< For developers.
};

QString describeError(const TransportError& error);

} // namespace quorvex
