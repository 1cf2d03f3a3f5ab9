#pragma once

#include <Quorvex/Error.h>
#include <Quorvex/TransportError.h>

#include <QByteArray>

#include <memory>
#include <optional>

namespace quorvex::rest {

/// The error of an answer whose `part` ("head" or "body") passed its limit.
[[nodiscard]] TransportError answerTooLarge(const char* part);

/// An answer's body as it arrives, unpacked as its "Content-Encoding" and "Transfer-Encoding" say and held to a size. A
/// body is whole only when it was unpacked whole: one packed in a way that is not read, one whose packed stream does
/// not end where the body does, and one that passes the size are each an error that says so.
///
/// It reads a body that is not packed, or packed once as gzip, x-gzip, deflate (with zlib's header or without), br or
/// zstd, named as a content coding or as a transfer coding; a gzip body may hold several members, and a zstd body
/// several frames. The transfer coding "chunked" may come once, and last.
///
/// A body that its head gives a length is whole only at that length, counted as the bytes came, before they are
/// unpacked: one that runs past it is an error as soon as it does, and one that ends short is one when it ends.
class BodyReader {
public:
    /// It takes the bytes as Qt passes them on, with the transfer coding "chunked" undone.
    /// `maximumSize` bounds both what arrives and what it unpacks to; `length`, if any, is what must arrive.
    BodyReader(const QByteArray& contentEncoding, const QByteArray& transferEncoding, qint64 maximumSize,
               std::optional<qint64> length = std::nullopt);
    ~BodyReader();
    BodyReader(BodyReader&&) noexcept;
    BodyReader& operator=(BodyReader&&) noexcept;

    /// Takes the next bytes as they came, and unpacks them as far as a slice of the body, 1 MiB, so that a small body
    /// that unpacks to much holds the thread for no longer than that. With no bytes, it goes on where it stopped. The
    /// first error is the answer's, and the reader takes nothing after it.
    [[nodiscard]] std::optional<Error> read(QByteArrayView bytes = {});
    /// Whether some of what has come is still to be unpacked.
    [[nodiscard]] bool isBehind() const;

    /// The body once its last bytes have come, all of them unpacked, or why it is no body.
    [[nodiscard]] Result<QByteArray> finish();

private:
    struct State;
    std::unique_ptr<State> d;
};

} // namespace quorvex::rest
