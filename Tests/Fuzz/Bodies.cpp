#include "Fuzz/Targets.h"
#include "Platform/Rest/BodyReader.h"

namespace quorvex::fuzz {

namespace {

/// What a body came to: the body, or the error's code and text.
QByteArray outcomeOf(const QByteArray& encoding, qint64 limit, const QByteArray& body, qsizetype piece,
                     std::optional<qint64> length = std::nullopt)
{
    rest::BodyReader reader(encoding, {}, limit, length);
    for (qsizetype at = 0; at < body.size(); at += piece) {
        if (const std::optional<Error> failure =
                reader.read(QByteArrayView(body).sliced(at, std::min(piece, body.size() - at))))
            return "error " + failure->description().toUtf8();
        // As a connection does, which reads on without new bytes while the reader is behind, and waits otherwise.
        for (int round = 0; reader.isBehind(); ++round) {
            require(round <= limit / (1 << 20) + 1, "a reader that is behind catches up on what has come");
            if (const std::optional<Error> failure = reader.read())
                return "error " + failure->description().toUtf8();
        }
    }
    const Result<QByteArray> read = reader.finish();
    if (read.isLeft())
        return "error " + read.left().description().toUtf8();
    require(read.right().size() <= limit, "a body is no larger than its limit");
    return "body " + read.right();
}

} // namespace

/// The first byte picks the encoding, the second the limit, the third the size of the pieces in which the rest comes.
void bodies(const QByteArray& input)
{
    if (input.size() < 3)
        return;
    static const QByteArray encodings[] = {"", "gzip", "x-gzip", "deflate", "br", "zstd", "identity", "gzip, br", "xz"};
    static constexpr qint64 limits[] = {0, 1, 100, 4096, 65536, 65537, 1 << 20};
    const QByteArray& encoding = pick(encodings, input[0]);
    const qint64 limit = pick(limits, input[1]);
    const qsizetype piece = 1 + static_cast<unsigned char>(input[2]);
    const QByteArray body = input.mid(3);

    // Pieces may meet another fault first, so only the body must be the same.
    const QByteArray whole = outcomeOf(encoding, limit, body, std::max<qsizetype>(body.size(), 1));
    const QByteArray inPieces = outcomeOf(encoding, limit, body, piece);
    require(inPieces == whole || (inPieces.startsWith("error") && whole.startsWith("error")),
            "a body reads the same in pieces as in one");
    if (encoding.isEmpty() && body.size() <= limit)
        require(whole == "body " + body, "a body that is not packed is read as it came");

    // A length that its head gives changes nothing of a body as long; one that the body falls short of or passes is an
    // error, counted as it came and not as it unpacks.
    require(outcomeOf(encoding, limit, body, piece, body.size()) == inPieces,
            "a body of its length reads as without it");
    require(outcomeOf(encoding, limit, body, piece, body.size() + 1).startsWith("error"),
            "a body that ends short of its length is no body");
    if (!body.isEmpty()) {
        require(outcomeOf(encoding, limit, body, piece, body.size() - 1).startsWith("error"),
                "a body that runs past its length is no body");
    }
}

} // namespace quorvex::fuzz
