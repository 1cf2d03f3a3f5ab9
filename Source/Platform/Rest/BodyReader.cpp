#include "Platform/Rest/BodyReader.h"

#include <QByteArrayList>
#include <QLocale>
#include <QtEndian>

#include <brotli/decode.h>
#include <zlib.h>
#include <zstd.h>

#include <algorithm>

namespace quorvex::rest {

/// The unpackers, and what tells which one a body needs.
namespace unpacking {

/// What an unpacker writes at a time, at most.
constexpr qint64 piece = 64 * 1024;

/// What a body unpacks to in one go, at most, before the thread sees to its other work: some 4 ms of zlib's.
constexpr qint64 slice = 1 << 20;

/// Bytes to unpack, and the room that they go to. An unpacker moves both on as it goes.
struct Window {
    const uint8_t* in;
    size_t inLeft;
    uint8_t* out;
    size_t outLeft;
};

/// One packed stream.
class Unpacker {
public:
    enum class Step { needsInput, needsRoom, ended, broken };

    virtual ~Unpacker() = default;
    /// Unpacks until the input or the room runs out, the stream ends, or it turns out broken.
    virtual Step unpack(Window& window) = 0;
    /// Starts on another stream after the one that ended, if the format allows one to follow.
    virtual bool startNext() { return false; }
    /// Why the stream is broken.
    [[nodiscard]] const QString& failure() const { return m_failure; }

protected:
    Step broken(const QString& why)
    {
        m_failure = why;
        return Step::broken;
    }

private:
    QString m_failure;
};

/// Whether two bytes begin a zlib stream or a gzip member.
bool beginsZlibOrGzip(QByteArrayView start)
{
    const auto first = static_cast<uint8_t>(start[0]);
    const auto second = static_cast<uint8_t>(start[1]);
    const bool isZlib = (first & 0x0f) == Z_DEFLATED && (first >> 4) <= 7 && ((first << 8) | second) % 31 == 0;
    return isZlib || (first == 0x1f && second == 0x8b);
}

class ZlibUnpacker final : public Unpacker {
public:
    enum class Framing {
        gzipMembers, ///< One gzip member or more, or a zlib stream, told apart by their headers.
        zlib,        ///< A zlib stream, or a gzip member.
        rawDeflate,  ///< Deflate without a header, as some servers send "deflate".
    };

    explicit ZlibUnpacker(Framing framing)
        : m_hasMembers(framing == Framing::gzipMembers)
        , m_isOpen(inflateInit2(&m_stream, framing == Framing::rawDeflate ? -MAX_WBITS : MAX_WBITS + 32) == Z_OK)
    {
    }
    ~ZlibUnpacker() override
    {
        if (m_isOpen)
            inflateEnd(&m_stream);
    }
    ZlibUnpacker(const ZlibUnpacker&) = delete;
    ZlibUnpacker& operator=(const ZlibUnpacker&) = delete;

    Step unpack(Window& window) override
    {
        if (!m_isOpen)
            return broken("zlib could not start");
        m_stream.next_in = const_cast<Bytef*>(window.in);
        m_stream.avail_in = static_cast<uInt>(window.inLeft);
        m_stream.next_out = window.out;
        m_stream.avail_out = static_cast<uInt>(window.outLeft);
        const int result = inflate(&m_stream, Z_NO_FLUSH);
        window = {m_stream.next_in, m_stream.avail_in, m_stream.next_out, m_stream.avail_out};
        if (result == Z_STREAM_END)
            return Step::ended;
        if (result != Z_OK && result != Z_BUF_ERROR)
            return broken(m_stream.msg ? QString::fromLatin1(m_stream.msg) : QString("zlib's error %1").arg(result));
        return window.outLeft == 0 ? Step::needsRoom : Step::needsInput;
    }

    bool startNext() override { return m_hasMembers && inflateReset(&m_stream) == Z_OK; }

private:
    z_stream m_stream{};
    const bool m_hasMembers;
    const bool m_isOpen;
};

class BrotliUnpacker final : public Unpacker {
public:
    BrotliUnpacker()
        : m_state(BrotliDecoderCreateInstance(nullptr, nullptr, nullptr), BrotliDecoderDestroyInstance)
    {
    }

    Step unpack(Window& window) override
    {
        if (!m_state)
            return broken("the brotli decoder could not start");
        switch (BrotliDecoderDecompressStream(m_state.get(), &window.inLeft, &window.in, &window.outLeft, &window.out,
                                              nullptr)) {
        case BROTLI_DECODER_RESULT_SUCCESS:
            return Step::ended;
        case BROTLI_DECODER_RESULT_NEEDS_MORE_INPUT:
            return Step::needsInput;
        case BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT:
            return Step::needsRoom;
        case BROTLI_DECODER_RESULT_ERROR:
            break;
        }
        return broken(QString::fromLatin1(BrotliDecoderErrorString(BrotliDecoderGetErrorCode(m_state.get()))));
    }

private:
    std::unique_ptr<BrotliDecoderState, decltype(&BrotliDecoderDestroyInstance)> m_state;
};

/// The most that a zstd frame's header takes: the magic number 4 bytes, the frame's descriptor and its window 1 each, a
/// dictionary's id up to 4 and the content's size up to 8. The library names it only among its unstable declarations.
constexpr qsizetype maximumZstdFrameHeaderSize = 18;

class ZstdUnpacker final : public Unpacker {
public:
    ZstdUnpacker()
        : m_context(ZSTD_createDCtx(), ZSTD_freeDCtx)
    {
        // A frame may ask for a window of up to 2 GiB; zstd over HTTP keeps to 8 MiB, and so does this.
        if (m_context)
            ZSTD_DCtx_setParameter(m_context.get(), ZSTD_d_windowLogMax, 23);
    }

    /// The library reads a frame that comes to it whole in another way than one in pieces, and the two ways differ on
    /// some frames: so however the body came, it is given each frame's magic number alone and then the rest, and never
    /// a whole frame.
    Step unpack(Window& window) override
    {
        if (!m_context)
            return broken("the zstd decoder could not start");
        if (m_header.size() < magicSize) {
            const Step step = unpackUpTo(window, std::min(window.inLeft, size_t(magicSize - m_header.size())));
            if (step != Step::needsInput || m_header.size() < magicSize)
                return step;
        }
        return unpackUpTo(window, window.inLeft);
    }

    /// A zstd body may hold several frames, one after another; the context starts on the next by itself.
    bool startNext() override
    {
        m_header.clear();
        m_frameSize = 0;
        return true;
    }

private:
    static constexpr qsizetype magicSize = 4;

    /// Unpacks the next `size` bytes of the window, at most.
    Step unpackUpTo(Window& window, size_t size)
    {
        ZSTD_inBuffer in{window.in, size, 0};
        ZSTD_outBuffer out{window.out, window.outLeft, 0};
        const size_t result = ZSTD_decompressStream(m_context.get(), &out, &in);
        const auto headerTaken = std::min(static_cast<qsizetype>(in.pos), maximumZstdFrameHeaderSize - m_header.size());
        m_header.append(reinterpret_cast<const char*>(window.in), headerTaken);
        m_frameSize += static_cast<qint64>(out.pos);
        window = {window.in + in.pos, window.inLeft - in.pos, window.out + out.pos, window.outLeft - out.pos};
        // A frame of another format is named as such, whatever the library makes of it.
        if (const std::optional<QString> fault = frameFault(result == 0))
            return broken(*fault);
        if (ZSTD_isError(result))
            return broken(QString::fromLatin1(ZSTD_getErrorName(result)));
        if (result == 0)
            return Step::ended;
        return window.outLeft == 0 ? Step::needsRoom : Step::needsInput;
    }

    /// What is wrong with the frame so far, by its header. It must be of the format's own or a skippable one: given
    /// more at once, the library also reads frames of its earliest versions, which no server sends. And it must hold
    /// the size that it says, if it says one: the library may take what follows a frame's magic number for a whole
    /// frame, of none of that size.
    [[nodiscard]] std::optional<QString> frameFault(bool hasEnded) const
    {
        if (m_header.size() < magicSize)
            return std::nullopt;
        const quint32 magic = qFromLittleEndian<quint32>(m_header.constData());
        if (magic != ZSTD_MAGICNUMBER && (magic & ZSTD_MAGIC_SKIPPABLE_MASK) != ZSTD_MAGIC_SKIPPABLE_START)
            return QString("it holds a frame of another format than zstd's");
        if (!hasEnded)
            return std::nullopt;
        // The library gives a skippable frame no size, which is what it unpacks to.
        const unsigned long long size = ZSTD_getFrameContentSize(m_header.constData(), size_t(m_header.size()));
        if (size != ZSTD_CONTENTSIZE_UNKNOWN && size != ZSTD_CONTENTSIZE_ERROR && size != quint64(m_frameSize))
            return QString("a frame holds another size than it says");
        return std::nullopt;
    }

    std::unique_ptr<ZSTD_DCtx, decltype(&ZSTD_freeDCtx)> m_context;
    QByteArray m_header;    ///< The first bytes of the frame, enough for its header.
    qint64 m_frameSize = 0; ///< What the frame has unpacked to.
};

enum class Encoding { none, gzip, deflate, brotli, zstd };

Error unreadable(const QString& why)
{
    return TransportError{TransportError::Code::connectionFailed, "the answer's body " + why};
}

/// The codings that a header's value names, in order and in lower case.
QByteArrayList codingsIn(const QByteArray& value)
{
    QByteArrayList names;
    for (const QByteArray& name : value.split(',')) {
        if (const QByteArray trimmed = name.trimmed().toLower(); !trimmed.isEmpty())
            names.append(trimmed);
    }
    return names;
}

/// The one encoding that a body's "Content-Encoding" and "Transfer-Encoding" name between them, or why the body cannot
/// be read. A transfer coding packs the body as the content coding of that name does, but for "chunked", which Qt has
/// undone, and which frames the body last and once if at all: otherwise what Qt passes on is still framed, or packed
/// after its framing.
Result<Encoding> encodingOf(const QByteArray& contentEncoding, const QByteArray& transferEncoding)
{
    QByteArrayList transfer = codingsIn(transferEncoding);
    // The names are the server's: only their start goes into the error.
    const auto shown = [](const QByteArrayList& names) { return QString::fromLatin1(names.join(", ").left(64)); };
    if (const qsizetype chunked = transfer.count("chunked"); chunked > 0) {
        if (chunked > 1 || transfer.last() != "chunked")
            return unreadable(
                QString("is framed as \"%1\", where chunked may come once, and last").arg(shown(transfer)));
        transfer.removeLast();
    }
    QByteArrayList names = codingsIn(contentEncoding) + transfer;
    names.removeAll("identity");
    if (names.size() > 1)
        return unreadable(QString("is packed in layers (\"%1\"), which are not read").arg(shown(names)));
    if (names.isEmpty())
        return Encoding::none;
    static constexpr std::pair<std::string_view, Encoding> known[] = {
        {"gzip", Encoding::gzip}, {"x-gzip", Encoding::gzip}, {"deflate", Encoding::deflate},
        {"br", Encoding::brotli}, {"zstd", Encoding::zstd},
    };
    const auto* found =
        std::ranges::find(known, std::string_view(names[0]), &std::pair<std::string_view, Encoding>::first);
    if (found == std::end(known))
        return unreadable(QString("is packed as \"%1\", which is not read").arg(shown(names)));
    return found->second;
}

/// How many bytes of a body tell how it is packed: a "deflate" body begins with zlib's header or with none.
constexpr qsizetype telling = 2;

std::unique_ptr<Unpacker> makeUnpacker(Encoding encoding, QByteArrayView start)
{
    using Framing = ZlibUnpacker::Framing;
    switch (encoding) {
    case Encoding::none:
        return nullptr;
    case Encoding::gzip:
        return std::make_unique<ZlibUnpacker>(Framing::gzipMembers);
    case Encoding::deflate:
        return std::make_unique<ZlibUnpacker>(start.size() < telling || beginsZlibOrGzip(start) ? Framing::zlib
                                                                                                : Framing::rawDeflate);
    case Encoding::brotli:
        return std::make_unique<BrotliUnpacker>();
    case Encoding::zstd:
        return std::make_unique<ZstdUnpacker>();
    }
    return nullptr;
}

} // namespace unpacking

TransportError answerTooLarge(const char* part)
{
    return TransportError{TransportError::Code::tooLarge, QString("the answer's %1 is too large").arg(part)};
}

namespace {

/// A count of bytes as a person reads it, "2,606".
QString bytesCount(qint64 count)
{
    return QLocale(QLocale::English).toString(count);
}

Error wrongLength(const QString& what)
{
    return TransportError{TransportError::Code::connectionFailed, "the body " + what};
}

} // namespace

struct BodyReader::State {
    using Step = unpacking::Unpacker::Step;

    qint64 maximumSize;
    std::optional<qint64> length;
    Result<unpacking::Encoding> encoding;
    std::optional<Error> failure;
    /// Made once the body's first bytes tell how.
    std::unique_ptr<unpacking::Unpacker> unpacker;
    /// What has come and is not unpacked yet, from `pendingFrom` on.
    QByteArray pending;
    qsizetype pendingFrom = 0;
    /// Whether the unpacker holds more than it had the room to write.
    bool hasMoreOut = false;
    /// Whether the unpacker's stream has ended, so that the body may end here.
    bool isAtEnd = false;
    qint64 arrived = 0;
    QByteArray body;

    std::optional<Error> fail(const Error& error)
    {
        failure = error;
        body = {};
        pending = {};
        unpacker = nullptr;
        return failure;
    }

    /// What is pending before the unpacker is made waits for more bytes, or for the body's end, which alone can tell.
    [[nodiscard]] bool isBehind() const { return !failure && unpacker && (hasMoreOut || pendingFrom < pending.size()); }

    /// Unpacks what is pending, until it runs out or a slice of the body has come out of it.
    std::optional<Error> unpackSlice()
    {
        if (!unpacker) {
            if (pending.size() < unpacking::telling)
                return std::nullopt;
            unpacker = unpacking::makeUnpacker(encoding.right(), pending);
        }
        unpacking::Window window{reinterpret_cast<const uint8_t*>(pending.constData()) + pendingFrom,
                                 size_t(pending.size() - pendingFrom), nullptr, 0};
        const std::optional<Error> failure = unpack(window, body.size() + unpacking::slice);
        pendingFrom = pending.size() - qsizetype(window.inLeft);
        if (pendingFrom == pending.size()) {
            pending.clear();
            pendingFrom = 0;
        }
        return failure;
    }

    std::optional<Error> unpack(unpacking::Window& window, qint64 sliceEnd)
    {
        for (hasMoreOut = false; body.size() < sliceEnd;) {
            if (isAtEnd) {
                if (window.inLeft == 0)
                    return std::nullopt;
                if (!unpacker->startNext())
                    return fail(
                        unpacking::unreadable("could not be unpacked: it goes on after its packed stream ends"));
                isAtEnd = false;
            }
            // One byte of room past the limit tells a body at the limit from one beyond it.
            const qint64 size = body.size();
            const qint64 room = std::min(unpacking::piece, maximumSize + 1 - size);
            if (body.capacity() < size + room)
                body.reserve(std::min(std::max(2 * body.capacity(), size + room), maximumSize + 1));
            body.resize(size + room);
            window.out = reinterpret_cast<uint8_t*>(body.data() + size);
            window.outLeft = size_t(room);
            const Step step = unpacker->unpack(window);
            body.resize(size + room - qint64(window.outLeft));
            if (step == Step::broken)
                return fail(unpacking::unreadable("could not be unpacked: " + unpacker->failure()));
            if (body.size() > maximumSize)
                return fail(answerTooLarge("body"));
            hasMoreOut = step == Step::needsRoom;
            if (step == Step::ended)
                isAtEnd = true;
            else if (step == Step::needsInput)
                return window.inLeft == 0
                           ? std::nullopt
                           : fail(unpacking::unreadable("could not be unpacked: its decoder stopped short"));
        }
        return std::nullopt;
    }
};

BodyReader::BodyReader(const QByteArray& contentEncoding, const QByteArray& transferEncoding, qint64 maximumSize,
                       std::optional<qint64> length)
    : d(std::make_unique<State>(State{.maximumSize = maximumSize,
                                      .length = length,
                                      .encoding = unpacking::encodingOf(contentEncoding, transferEncoding)}))
{
    if (d->encoding.isLeft())
        d->failure = d->encoding.left();
}

BodyReader::~BodyReader() = default;
BodyReader::BodyReader(BodyReader&&) noexcept = default;
BodyReader& BodyReader::operator=(BodyReader&&) noexcept = default;

std::optional<Error> BodyReader::read(QByteArrayView bytes)
{
    if (d->failure)
        return d->failure;
    d->arrived += bytes.size();
    if (d->length && d->arrived > *d->length)
        return d->fail(wrongLength(QString("ran on past its %1 bytes").arg(bytesCount(*d->length))));
    if (d->arrived > d->maximumSize)
        return d->fail(answerTooLarge("body"));
    if (d->encoding.right() == unpacking::Encoding::none) {
        d->body.append(bytes);
        return std::nullopt;
    }
    d->pending.append(bytes);
    return d->unpackSlice();
}

bool BodyReader::isBehind() const
{
    return d->isBehind();
}

Result<QByteArray> BodyReader::finish()
{
    if (!d->failure && !d->unpacker && !d->pending.isEmpty())
        d->unpacker = unpacking::makeUnpacker(d->encoding.right(), d->pending);
    while (d->isBehind() && !d->unpackSlice()) {}
    if (d->failure)
        return *d->failure;
    if (d->length && d->arrived < *d->length)
        return wrongLength(QString("ended at %1 of %2 bytes").arg(bytesCount(d->arrived), bytesCount(*d->length)));
    if (d->unpacker && !d->isAtEnd)
        return unpacking::unreadable("ended before its packed stream did");
    return std::exchange(d->body, {});
}

} // namespace quorvex::rest
