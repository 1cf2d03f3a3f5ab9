/*
 * Builds pictures in memory for tests, as encoded PNG, JPEG, GIF, BMP, ICO and TIFF bytes or as
 * plain QImages. Some come from real encoders (Qt, libpng, libjpeg, giflib), and an error that one
 * of these reports becomes a std::runtime_error. Others are put together field by field from small
 * helpers for integers, chunks, zlib streams and LZW codes, or made by cutting and splicing an
 * encoded file at its markers. Random content is seeded from the picture's size, so the same size
 * gives the same picture in each run.
 */
#include "Support/Ui/Pictures.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QtEndian>

#include <gif_lib.h>
#include <jpeglib.h>
#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace quorvex::test::pictures {
namespace {

void appendBigEndian(QByteArray& out, quint32 value)
{
    // Puts the most significant byte first in memory whatever the host's own order, so that the
    // raw copy below is right on any machine.
    const quint32 bytes = qToBigEndian(value);
    out.append(reinterpret_cast<const char*>(&bytes), 4);
}

// Appends the low `size` bytes of `value`, the lowest first, and drops the rest: 300 in 2 bytes
// gives 0x2c 0x01. A negative int passed here arrives in two's complement. `size` is at most 4, as
// a shift by 32 is undefined.
void appendLittleEndian(QByteArray& out, quint32 value, int size)
{
    for (int i = 0; i < size; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xff);
}

/// The content of a PNG's header chunk.
QByteArray pngHeader(QSize size, int bitDepth, int colourType, bool isInterlaced)
{
    // Comes to 13 bytes: two sizes of 4, then five single bytes.
    QByteArray header;
    appendBigEndian(header, size.width());
    appendBigEndian(header, size.height());
    header += static_cast<char>(bitDepth);
    header += static_cast<char>(colourType);
    // The compression and filter methods, for each of which PNG defines just 0. The length is
    // given because the literal holds zero bytes.
    header += QByteArray("\0\0", 2);
    header += static_cast<char>(isInterlaced ? 1 : 0);
    return header;
}

/// A zlib stream of `before` and then `size` zero bytes. Each mebibyte of zeros past the first packs to the same bytes,
/// so a large one is quick to make.
QByteArray packedZeros(qsizetype size, const QByteArray& before = {})
{
    constexpr qsizetype piece = 1 << 20;
    const QByteArray zeros(piece, '\0');
    const auto* zeroBytes = reinterpret_cast<const Bytef*>(zeros.constData());
    z_stream stream{};
    if (deflateInit(&stream, Z_BEST_COMPRESSION) != Z_OK)
        throw std::runtime_error("deflateInit failed");
    // Packs `length` zeros, at most one piece, with a single call to deflate, and returns what
    // that call put out. The stream carries over from call to call, so the order of the calls is
    // the order of the data.
    const auto pack = [&](qsizetype length, int flush) {
        QByteArray out(static_cast<qsizetype>(deflateBound(&stream, piece)) + 64, '\0');
        stream.next_in = const_cast<Bytef*>(zeroBytes);
        stream.avail_in = static_cast<uInt>(length);
        stream.next_out = reinterpret_cast<Bytef*>(out.data());
        stream.avail_out = static_cast<uInt>(out.size());
        deflate(&stream, flush);
        // avail_out is what deflate left unused, so this trims the buffer to the bytes it wrote.
        out.resize(out.size() - stream.avail_out);
        return out;
    };
    // Adler-32 starts from 1, also for each part that is later joined by adler32_combine64.
    const auto adlerOfZeros = [&](qsizetype length) { return adler32(1, zeroBytes, static_cast<uInt>(length)); };

    // A full flush forgets what came before, so that the zeros after it pack as they would alone.
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(before.constData()));
    stream.avail_in = static_cast<uInt>(before.size());
    QByteArray packed(static_cast<qsizetype>(deflateBound(&stream, static_cast<uLong>(before.size()))) + 64, '\0');
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    deflate(&stream, Z_FULL_FLUSH);
    packed.resize(packed.size() - stream.avail_out);
    uLong adler = adler32(1, reinterpret_cast<const Bytef*>(before.constData()), static_cast<uInt>(before.size()));

    const qsizetype first = std::min(size, piece);
    // Packed apart from the repeats, as it follows `before`. The full flush ends it on a whole
    // byte, so that further blocks can be appended as bytes.
    packed += pack(first, Z_FULL_FLUSH);
    adler = adler32_combine64(adler, adlerOfZeros(first), first);
    const qsizetype repeats = (size - first) / piece;
    // Packed once and then copied. The copies are valid anywhere after a full flush, since they
    // refer to nothing before themselves and begin and end on whole bytes.
    const QByteArray repeated = repeats > 0 ? pack(piece, Z_FULL_FLUSH) : QByteArray();
    const uLong pieceAdler = adlerOfZeros(piece);
    // The checksum is joined for each copy by arithmetic, without going over the zeros again.
    for (qsizetype i = 0; i < repeats; ++i) {
        packed += repeated;
        adler = adler32_combine64(adler, pieceAdler, piece);
    }
    // For a size of 2.5 MiB, `first` is 1 MiB, `repeats` is 1 and 0.5 MiB is left. Even when
    // nothing is left, the call with Z_FINISH is needed, as it writes the stream's final block and
    // trailer.
    const qsizetype left = size - first - repeats * piece;
    packed += pack(left, Z_FINISH);
    deflateEnd(&stream);
    // The stream's own checksum is of what it saw, which the repeats were not.
    adler = adler32_combine64(adler, adlerOfZeros(left), left);
    // A zlib stream ends in its Adler-32, four bytes with the most significant first. The one that
    // deflate wrote gives way to the one reckoned here over all the data.
    packed.chop(4);
    appendBigEndian(packed, static_cast<quint32>(adler));
    return packed;
}

QByteArray packed(const QByteArray& bytes)
{
    return qCompress(bytes, 9).mid(4); // Qt puts the unpacked size before zlib's stream.
}

/// The codes of a GIF's frame of `pixels` pixels of the first colour, packed as GIF packs them, in blocks. Each code
/// stands for one more pixel than the last, until the table is full; from then on each is the longest.
QByteArray lzwOfOneColour(qint64 pixels)
{
    // Two bits, for a palette of four colours. The codes 0 to 3 are then the colours, 4 clears the
    // table, 5 ends the data and 6 is the first that the table can give out.
    constexpr int minimumCodeSize = 2;
    constexpr int clear = 1 << minimumCodeSize;
    constexpr int firstFree = clear + 2;
    constexpr int tableSize = 4096;
    QByteArray bits;
    quint32 pending = 0;
    int pendingBits = 0;
    int codeSize = minimumCodeSize + 1;
    // Adds a code above the bits still waiting and moves out whole bytes, lowest bits first, as
    // GIF wants. Fewer than 8 bits wait between calls, so a code of 12 bits always fits in
    // `pending`.
    const auto put = [&](int code) {
        pending |= static_cast<quint32>(code) << pendingBits;
        pendingBits += codeSize;
        while (pendingBits >= 8) {
            bits += static_cast<char>(pending & 0xff);
            pending >>= 8;
            pendingBits -= 8;
        }
    };
    put(clear);
    // What the decoder's table will hold after each code: it adds an entry for each code but the first.
    int decoderNext = firstFree;
    int longest = 1; // The longest run that a code of the table stands for.
    // Ten pixels go out as runs of 1, 2, 3 and 4: the codes 0, 6, 7 and 8. Each of the last three
    // names the entry that the decoder is just about to add, which LZW allows. Code 8 already
    // takes 4 bits, as the decoder's next entry has reached 8 by then.
    for (qint64 left = pixels, emitted = 0; left > 0; ++emitted) {
        const int length = static_cast<int>(std::min<qint64>(left, longest));
        // A run of one is the colour itself, 0. A run of n from 2 up is the entry 6 + n - 2, since
        // each entry is one pixel longer than the one before.
        put(length == 1 ? 0 : firstFree + length - 2);
        left -= length;
        // Stops when the table is full: the longest run is then 4091 pixels, at code 4095.
        if (firstFree + longest - 1 < tableSize)
            longest = std::max(longest, length + 1);
        // The decoder adds nothing on the first code, so its count starts with the second. The
        // codes widen as soon as its next entry would need another bit, and stay at 12 bits, the
        // most that GIF has. Widening one code early or late would garble all that follows.
        if (emitted > 0 && decoderNext < tableSize && ++decoderNext == 1 << codeSize && codeSize < 12)
            ++codeSize;
    }
    // The end code takes the current width, and the bits left over are then padded with zeros to a
    // whole byte.
    put(clear + 1);
    if (pendingBits > 0)
        bits += static_cast<char>(pending & 0xff);

    // The code size comes first, then blocks of up to 255 bytes, each after its own length. The
    // zero byte at the end is a block of no length, which closes the data.
    QByteArray blocks(1, static_cast<char>(minimumCodeSize));
    for (qsizetype at = 0; at < bits.size(); at += 255) {
        const QByteArray block = bits.mid(at, 255);
        blocks += static_cast<char>(block.size());
        blocks += block;
    }
    return blocks + '\0';
}

/// How libjpeg's makers below meet an error: libjpeg leaves the step that it was in by `longjmp`, and `attempt` then
/// throws libjpeg's message, so that the test fails, where libjpeg's own handling would end the whole test binary.
struct JpegErrors {
    jpeg_error_mgr manager{}; ///< First, so that libjpeg's pointer to it is one to the whole.
    std::jmp_buf jumpOut{};
    std::array<char, JMSG_LENGTH_MAX> message{};

    JpegErrors()
    {
        // Fills in libjpeg's default handlers, so it has to come before error_exit is replaced.
        jpeg_std_error(&manager);
        // Has no captures, as libjpeg takes a plain function pointer. The struct is found through
        // info->err instead, which must point at `manager`.
        manager.error_exit = [](j_common_ptr info) {
            auto& errors = *reinterpret_cast<JpegErrors*>(info->err);
            // The message is written out before the jump, while the step's state that it describes
            // is still there.
            info->err->format_message(info, errors.message.data());
            std::longjmp(errors.jumpOut, 1);
        };
    }
    JpegErrors(const JpegErrors&) = delete;
    JpegErrors& operator=(const JpegErrors&) = delete;

    /// Runs `step`, which calls libjpeg: nothing with a destructor may live in it across a call, as libjpeg leaves it
    /// by `longjmp`. Throws if libjpeg ends it on an error.
    template <class Step>
    void attempt(Step step)
    {
        // setjmp gives 0 when first called, and 1 when error_exit jumps back here. The exception
        // is thrown only then, from C++ code with no frames of libjpeg beneath it, so the callers'
        // destructors run as usual.
        if (setjmp(jumpOut) != 0)
            throw std::runtime_error("libjpeg could not make the picture: " + std::string(message.data()));
        step();
    }
};

/// Where libjpeg writes what a maker below makes: `bytes`, grown a piece at a time.
struct JpegDestination {
    jpeg_destination_mgr manager{}; ///< First, so that libjpeg's pointer to it is one to the whole.
    QByteArray bytes;

    JpegDestination()
    {
        // libjpeg calls this when it starts to compress. Any bytes of an earlier picture would be
        // overwritten from the start.
        manager.init_destination = [](j_compress_ptr info) { of(info).giveAfter(0); };
        // Called when the piece is full. By libjpeg's rules the whole buffer counts as written
        // then, whatever its two counters say, so the new piece goes after all of `bytes`.
        manager.empty_output_buffer = [](j_compress_ptr info) {
            JpegDestination& destination = of(info);
            destination.giveAfter(destination.bytes.size());
            return TRUE;
        };
        // Called as the compressor finishes. Until then `bytes` has an unused tail: with two
        // pieces, 131072 bytes, and 60000 of them free, 71072 are kept.
        manager.term_destination = [](j_compress_ptr info) {
            JpegDestination& destination = of(info);
            destination.bytes.chop(static_cast<qsizetype>(destination.manager.free_in_buffer));
        };
    }
    JpegDestination(const JpegDestination&) = delete;
    JpegDestination& operator=(const JpegDestination&) = delete;

    static JpegDestination& of(j_compress_ptr info) { return *reinterpret_cast<JpegDestination*>(info->dest); }

    /// Gives libjpeg a piece to write into, after the `written` bytes that it has filled.
    void giveAfter(qsizetype written)
    {
        constexpr qsizetype piece = 64 * 1024;
        // Growing may move the bytes, so libjpeg's pointer is set anew after it and never kept
        // across it.
        bytes.resize(written + piece);
        manager.next_output_byte = reinterpret_cast<JOCTET*>(bytes.data() + written);
        manager.free_in_buffer = piece;
    }
};

} // namespace

// `format` is the name of one of Qt's image writers. Throws with the writer's own message if Qt
// has no such writer or cannot write the picture.
QByteArray encoded(const QImage& picture, const char* format, bool isProgressive, int quality)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setProgressiveScanWrite(isProgressive);
    writer.setQuality(quality);
    if (!writer.write(picture))
        throw std::runtime_error("Qt could not write the picture: " + writer.errorString().toStdString());
    return buffer.data();
}

QImage plain(QSize size, QImage::Format format)
{
    QImage picture(size, format);
    picture.fill(Qt::red);
    return picture;
}

QImage noise(QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    // A fixed seed for each size, which makes the pixels repeatable. The other random pictures
    // here take their seed in the same way.
    QRandomGenerator random(size.width() * 65536 + size.height());
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<quint32*>(picture.scanLine(y));
        random.fillRange(line, size.width());
    }
    return picture;
}

namespace {

/// What `png` gives libpng to write: its rows of a byte a sample below 8 bits, of two at 16.
struct PngImage {
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    // Bits in a sample, not in a pixel.
    int depth = 8;
    int colourType = 2;
    bool isInterlaced = false;
    // Borrowed, as are the palette, the alphas and the key: the caller keeps them alive until the
    // write is over.
    png_bytepp rows = nullptr;
    const png_color* palette = nullptr;
    int colours = 0;
    const png_byte* alphas = nullptr;
    int alphaCount = 0;
    // Null for no colour key. Otherwise the one colour that a reader is to take as clear.
    const png_color_16* key = nullptr;
};

/// Writes `image` to `out` by libpng: false if it could not. Nothing here has a destructor that libpng's jump past it
/// on an error would skip.
bool isWrittenByLibpng(const PngImage& image, QByteArray* out)
{
    // libpng hands back through png_get_io_ptr the pointer that png_set_write_fn was given, which
    // is `out`.
    const auto write = [](png_structp png, png_bytep bytes, size_t count) {
        static_cast<QByteArray*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(bytes), qsizetype(count));
    };
    // With no handlers of its own, libpng prints its message on an error and jumps to png_jmpbuf.
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // If either struct could not be made, `info` is null and png_jmpbuf is not reached. On a later
    // error libpng jumps back here and the second condition holds. `out` may then hold the start
    // of a file, so the caller must not use it.
    if (!info || setjmp(png_jmpbuf(png))) { // NOLINT(cert-err52-cpp): libpng's own way of telling an error.
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, out, write, nullptr);
    png_set_IHDR(png, info, image.width, image.height, image.depth, image.colourType,
                 image.isInterlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // The palette comes before its alphas, which are matched to its entries by position.
    if (image.colourType == 3) {
        png_set_PLTE(png, info, image.palette, image.colours);
        if (image.alphaCount > 0)
            png_set_tRNS(png, info, image.alphas, image.alphaCount, nullptr);
    }
    if (image.key)
        png_set_tRNS(png, info, nullptr, 0, image.key);
    png_write_info(png, info);
    // The rows hold a byte for each sample, and this has libpng squeeze them into bits. It comes
    // after png_write_info, since libpng looks at the depth of the header that it has written.
    if (image.depth < 8)
        png_set_packing(png);
    // Writes all seven passes by itself if the picture is interlaced, from the same full rows.
    png_write_image(png, image.rows);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace

QByteArray png(const QImage& picture, const PngForm& form)
{
    const int width = picture.width();
    const int height = picture.height();
    const int depth = form.bitDepth;
    const int type = form.colourType;
    const int channels = type == 6 ? 4 : type == 2 ? 3 : type == 4 ? 2 : 1;
    // Keeps the top `depth` bits of a 16-bit value: 0xabcd gives 0xab at a depth of 8, and 0xa at
    // 4.
    const auto sample = [&](int value) { return static_cast<quint16>(value >> (16 - depth)); };
    // A byte for each sample below 8 bits, which libpng packs, and two of the most significant first at 16.
    const qsizetype rowBytes = qsizetype(width) * channels * (depth == 16 ? 2 : 1);
    std::vector<png_byte> samples(static_cast<size_t>(rowBytes) * static_cast<size_t>(height));
    // Qt picks the palette and the index of each pixel. All three conversions are made whatever
    // the colour type, and the loop below reads from those that the type needs.
    const QImage indexed = picture.convertToFormat(QImage::Format_Indexed8);
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale16);
    const QImage deep = picture.convertToFormat(QImage::Format_RGBA64);
    for (int y = 0; y < height; ++y) {
        png_byte* out = samples.data() + y * rowBytes;
        const auto* colours = reinterpret_cast<const QRgba64*>(deep.constScanLine(y));
        const auto* greys = reinterpret_cast<const quint16*>(grey.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            const QRgba64 colour = colours[x];
            using Samples = std::array<quint16, 4>;
            // Puts a pixel's samples in the order in which PNG stores them. Plain grey also gets
            // its alpha here, but with one channel the loop below stops before it.
            const Samples values = type == 3                ? Samples{indexed.constScanLine(y)[x]}
                                   : type == 0 || type == 4 ? Samples{sample(greys[x]), sample(colour.alpha())}
                                                            : Samples{sample(colour.red()), sample(colour.green()),
                                                                      sample(colour.blue()), sample(colour.alpha())};
            for (int channel = 0; channel < channels; ++channel) {
                if (depth == 16)
                    *out++ = static_cast<png_byte>(values[channel] >> 8);
                *out++ = static_cast<png_byte>(values[channel] & 0xff);
            }
        }
    }
    std::vector<png_color> palette;
    std::vector<png_byte> alphas;
    for (const QRgb colour : indexed.colorTable()) {
        palette.push_back({static_cast<png_byte>(qRed(colour)), static_cast<png_byte>(qGreen(colour)),
                           static_cast<png_byte>(qBlue(colour))});
        alphas.push_back(static_cast<png_byte>(qAlpha(colour)));
    }
    // PNG takes a palette entry without an alpha as opaque, so opaque ones at the end can go: 0,
    // 255, 255 becomes 0. If all are opaque none is left, and no tRNS chunk is written.
    while (!alphas.empty() && alphas.back() == 255)
        alphas.pop_back();
    std::vector<png_bytep> rows(static_cast<size_t>(height));
    for (int y = 0; y < height; ++y)
        rows[static_cast<size_t>(y)] = samples.data() + y * rowBytes;

    // libpng reads the grey field for a grey picture and the other three for a coloured one, so
    // all are filled. The key is taken as given, not scaled to the depth.
    png_color_16 key{};
    if (form.colourKey) {
        key.gray = form.colourKey->red();
        key.red = form.colourKey->red();
        key.green = form.colourKey->green();
        key.blue = form.colourKey->blue();
    }
    QByteArray out;
    // Points into the vectors above, so none of them may change or go before the write below.
    const PngImage image{.width = static_cast<png_uint_32>(width),
                         .height = static_cast<png_uint_32>(height),
                         .depth = depth,
                         .colourType = type,
                         .isInterlaced = form.isInterlaced,
                         .rows = rows.data(),
                         .palette = palette.data(),
                         .colours = static_cast<int>(std::min<size_t>(palette.size(), 1U << depth)),
                         .alphas = alphas.data(),
                         .alphaCount = static_cast<int>(alphas.size()),
                         .key = form.colourKey ? &key : nullptr};
    if (!isWrittenByLibpng(image, &out))
        throw std::runtime_error("libpng could not write the picture");
    return out;
}

// The length counts the data alone, while the checksum covers the type and the data, hence the 4
// bytes skipped. A chunk is thus 12 bytes longer than its data, and an empty IEND is 12 bytes in
// all.
QByteArray pngChunk(const QByteArray& type, const QByteArray& data)
{
    QByteArray chunk;
    appendBigEndian(chunk, static_cast<quint32>(data.size()));
    chunk += type + data;
    const auto* checked = reinterpret_cast<const Bytef*>(chunk.constData() + 4);
    appendBigEndian(chunk, static_cast<quint32>(crc32(0, checked, static_cast<uInt>(chunk.size() - 4))));
    return chunk;
}

QByteArray withChunksAfterHeader(QByteArray png, const QByteArray& chunks)
{
    // Comes to 33: the 8 of the signature, and then the header chunk's length, type, 13 bytes of
    // data and checksum.
    constexpr int afterHeader = 8 + 4 + 4 + 13 + 4; // The signature, then the header chunk.
    return png.insert(afterHeader, chunks);
}

// `size` is that of the content once unpacked; the chunk itself is far smaller, as its content is
// mostly one repeated byte.
QByteArray packedChunk(const QByteArray& type, qsizetype size)
{
    // The fields below reach to byte 40 of the profile, so `size` must be at least that here.
    if (type == "iCCP") {
        // A profile's header that states its size and signature, and no tags.
        QByteArray profile(size, '\0');
        qToBigEndian(static_cast<quint32>(size), profile.data());
        profile.replace(12, 12, "mntrRGB XYZ ");
        profile.replace(36, 4, "acsp");
        // The profile's name and its closing zero, then compression method 0, which is zlib.
        return pngChunk(type, QByteArray("profile\0\0", 9) + packed(profile));
    }
    const QByteArray text(size, 'a');
    // After the keyword and its closing zero come a flag of 1 for packed text, method 0, and an
    // empty language and translated keyword, each just its closing zero.
    if (type == "iTXt")
        return pngChunk(type, QByteArray("Comment\0\1\0\0\0", 12) + packed(text));
    // The form of a zTXt chunk: the keyword, a zero, method 0 and the packed text.
    return pngChunk(type, QByteArray("Comment\0\0", 9) + packed(text));
}

// Each row is a filter byte of 0, for no filter, and samples of 0, so the whole image data is one
// run of zeros and its length is all that has to be worked out. This keeps even huge sizes cheap,
// as packedZeros copies its packed pieces.
QByteArray zeroPng(QSize size, int bitDepth, int colourType, bool isInterlaced)
{
    const QByteArray header = pngHeader(size, bitDepth, colourType, isInterlaced);
    const int channels = colourType == 6 ? 4 : colourType == 2 ? 3 : colourType == 4 ? 2 : 1;
    // The filter byte, then the samples' bits rounded up to whole bytes: 10 pixels of one channel
    // at 1 bit take 1 + 2 bytes. A row of no pixels has no filter byte either.
    const auto rowBytes = [&](qint64 width) { return width > 0 ? 1 + (width * channels * bitDepth + 7) / 8 : 0; };
    qint64 imageBytes = size.height() * rowBytes(size.width());
    if (isInterlaced) {
        // The seven passes, each a grid of every so many pixels from a start.
        constexpr int passes[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                      {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
        imageBytes = 0;
        // Each pass has its own rows and filter bytes. A grey picture of 8 by 8 at 8 bits takes 79
        // bytes, 64 pixels and 15 filter bytes, against 72 when not interlaced. Rounding up gives
        // 0 for a pass that starts beyond a small picture's edge.
        for (const auto& [x, y, stepX, stepY] : passes) {
            const qint64 width = (size.width() - x + stepX - 1) / stepX;
            const qint64 height = (size.height() - y + stepY - 1) / stepY;
            imageBytes += width > 0 ? height * rowBytes(width) : 0;
        }
    }
    return QByteArray("\x89PNG\r\n\x1a\n") + pngChunk("IHDR", header) + pngChunk("IDAT", packedZeros(imageBytes))
           + pngChunk("IEND", {});
}

// Gathers the data of the IDAT chunks and deals it out again in chunks of `size` bytes, so 10
// bytes in pieces of 4 become 4, 4 and 2. The zlib stream within stays the same, as PNG reads such
// chunks as one stream. `size` must be above zero, or the second loop would not end.
QByteArray withImageDataInPieces(const QByteArray& png, qsizetype size)
{
    QByteArray before;
    QByteArray data;
    QByteArray after;
    // Starts past the signature. A chunk takes at least 12 bytes, so fewer than that at the end
    // are left out.
    for (qsizetype at = 8; at + 12 <= png.size();) {
        const qsizetype length = qFromBigEndian<quint32>(png.constData() + at);
        const QByteArray chunk = png.mid(at, 12 + length);
        // Chunks met before any image data stay in front of the new pieces, and the others go
        // behind them, so the order that PNG asks for is kept.
        if (chunk.mid(4, 4) == "IDAT")
            data += chunk.mid(8, length);
        else
            (data.isEmpty() ? before : after) += chunk;
        at += chunk.size();
    }
    QByteArray pieces;
    for (qsizetype at = 0; at < data.size(); at += size)
        pieces += pngChunk("IDAT", data.mid(at, size));
    return png.left(8) + before + pieces + after;
}

// A picture of one grey pixel needs 2 bytes, its filter byte and its sample, but the image data
// here unpacks to `size`. The first 33 bytes taken from zeroPng are its signature and header
// chunk.
QByteArray pngOfOverlongImageData(qsizetype size)
{
    QByteArray png = zeroPng({1, 1}, 8, 0);
    const QByteArray data = packedZeros(size);
    return png.left(33) + pngChunk("IDAT", data) + pngChunk("IEND", {});
}

// The tRNS chunk names black as the clear colour, and the zeros of the image data are black, so
// the rows that are there are clear. `unpacked` sets how many there are, whatever the height: at a
// width of 10 a row is 31 bytes, so 62 bytes give two rows.
QByteArray clearPngOfFewRows(QSize size, qsizetype unpacked)
{
    // 8 bits of red, green and blue, not interlaced.
    return QByteArray("\x89PNG\r\n\x1a\n") + pngChunk("IHDR", pngHeader(size, 8, 2, false))
           + pngChunk("tRNS", QByteArray(6, '\0')) + pngChunk("IDAT", packedZeros(unpacked)) + pngChunk("IEND", {});
}

// Grey noise through a palette whose entry i is i in red, green and blue. After the last row the
// same zlib stream goes on for `extra` zero bytes that belong to no row.
QByteArray palettePngRunningOn(QSize size, qsizetype extra)
{
    QByteArray palette;
    for (int i = 0; i < 256; ++i)
        palette += QByteArray(3, static_cast<char>(i));
    QRandomGenerator random(size.width() * 65536 + size.height());
    // Kept unpacked, and packed together with the zeros after it, so that both are in one stream
    // with one checksum.
    QByteArray rows;
    rows.reserve(qsizetype(size.height()) * (size.width() + 1));
    for (int y = 0; y < size.height(); ++y) {
        rows += '\0'; // No filter.
        for (int x = 0; x < size.width(); ++x)
            rows += static_cast<char>(random.bounded(256U));
    }
    return QByteArray("\x89PNG\r\n\x1a\n") + pngChunk("IHDR", pngHeader(size, 8, 3, false)) + pngChunk("PLTE", palette)
           + pngChunk("IDAT", packedZeros(extra, rows)) + pngChunk("IEND", {});
}

QByteArray jpegWithExtraScans(QSize size, int extraScans, bool isGrey)
{
    const QImage grey = plain(size).convertToFormat(QImage::Format_Grayscale8);
    QByteArray jpeg = encoded(isGrey ? grey : grey.convertToFormat(QImage::Format_RGB32), "jpeg", true);
    // A coded 0xff is followed by a zero byte in JPEG, so this marker cannot turn up within the
    // scan's own data, and the last match is the last scan's header.
    const qsizetype lastScan = jpeg.lastIndexOf("\xff\xda");
    // The last two bytes are the end marker, which must stay behind the copies.
    const qsizetype end = jpeg.size() - 2;
    // The header and coded data without the tables before them. The copies need none, as the
    // tables last defined stay in force.
    const QByteArray scan = jpeg.mid(lastScan, end - lastScan);
    jpeg.insert(end, scan.repeated(extraScans));
    return jpeg;
}

// Leaves out the first scan: the file goes from what stood before it straight to the tables of the
// second, then `count` copies of that scan and the end marker.
QByteArray jpegOfRepeatedScans(QSize size, int count)
{
    const QByteArray jpeg = encoded(plain(size).convertToFormat(QImage::Format_Grayscale8), "jpeg", true);
    // The second scan runs to the next segment, the tables of the third or the third; the tables that it is coded in
    // come after the first.
    const qsizetype first = jpeg.indexOf("\xff\xda");
    const qsizetype tables = jpeg.indexOf("\xff\xc4", first + 2);
    const qsizetype second = jpeg.indexOf("\xff\xda", first + 2);
    const qsizetype nextTables = jpeg.indexOf("\xff\xc4", second + 2);
    const qsizetype third = jpeg.indexOf("\xff\xda", second + 2);
    // A search that finds nothing gives -1, which std::min would take as the smaller, so that case
    // is told apart first.
    const qsizetype end = nextTables < 0 ? third : std::min(nextTables, third);
    return jpeg.left(first) + jpeg.mid(tables, second - tables) + jpeg.mid(second, end - second).repeated(count)
           + "\xff\xd9";
}

// Everything set on `info` between jpeg_set_defaults and jpeg_start_compress overrides a default,
// so a new option belongs between those two calls. The colour space and component count must be
// set before the defaults, which are chosen from them.
QByteArray jpeg(const QImage& picture, const JpegForm& form)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    const QSize size = rgb.size();
    jpeg_compress_struct info{};
    JpegErrors errors;
    info.err = &errors.manager;
    JpegDestination destination;
    std::vector<jpeg_scan_info> scans;
    // Room for four samples a pixel, the most that any form here uses.
    std::vector<JSAMPLE> row(static_cast<size_t>(size.width()) * 4);
    // Runs when the step succeeds and when `attempt` throws. It is declared after `errors` and
    // `destination`, so both still exist while libjpeg is taken down. `info` starts zeroed, so
    // this also works if libjpeg failed to set it up.
    const auto destroy = qScopeGuard([&] { jpeg_destroy_compress(&info); });
    // The vectors and the destination live outside the step, where libjpeg's jump does not skip
    // their destructors.
    errors.attempt([&] {
        jpeg_create_compress(&info);
        info.dest = &destination.manager;
        info.image_width = static_cast<JDIMENSION>(size.width());
        info.image_height = static_cast<JDIMENSION>(size.height());
        info.input_components = form.isGrey ? 1 : form.isCmyk ? 4 : 3;
        info.in_color_space = form.isGrey ? JCS_GRAYSCALE : form.isCmyk ? JCS_CMYK : JCS_RGB;
        jpeg_set_defaults(&info);
        jpeg_set_quality(&info, form.quality, TRUE);
        // Equal sampling for all components, so that the two colours are stored at full size
        // instead of the halved one that libjpeg uses by default.
        for (int i = 0; form.keepsEveryColour && i < info.num_components; ++i) {
            info.comp_info[i].h_samp_factor = 1;
            info.comp_info[i].v_samp_factor = 1;
        }
        if (form.isProgressive)
            jpeg_simple_progression(&info);
        info.arith_code = form.isCodedArithmetically ? TRUE : FALSE;
        info.restart_interval = static_cast<unsigned int>(form.restartInterval);
        // One scan for each component, with all 64 of its coefficients at full precision, in place
        // of one scan that interleaves them.
        for (int i = 0; form.hasScanPerComponent && i < info.num_components; ++i)
            scans.push_back(
                {.comps_in_scan = 1, .component_index = {i}, .Ss = 0, .Se = DCTSIZE2 - 1, .Ah = 0, .Al = 0});
        // A progressive order with no refinements: first the whole first coefficient of all
        // components in one scan, then the coefficients 1 to 5 of each, then 6 to 63 of each.
        if (form.hasFirstCoefficientsWholeFirst) {
            info.progressive_mode = TRUE;
            scans.push_back({.comps_in_scan = info.num_components, .component_index = {0, 1, 2, 3}});
            // Its two colours first, then its luminance, the first component.
            for (const auto& [first, last] : {std::pair{1, 5}, std::pair{6, DCTSIZE2 - 1}}) {
                // The remainder turns 1, 2, 3 into the components 1, 2, 0. With a single component
                // it gives 0.
                for (int i = 1; i <= info.num_components; ++i) {
                    scans.push_back(
                        {.comps_in_scan = 1, .component_index = {i % info.num_components}, .Ss = first, .Se = last});
                }
            }
        }
        // Set only once the vector is complete, as adding to it may move it. This also replaces
        // the order that jpeg_simple_progression set.
        if (!scans.empty()) {
            info.scan_info = scans.data();
            info.num_scans = static_cast<int>(scans.size());
        }
        jpeg_start_compress(&info, TRUE);
        // jpeg_write_scanlines moves next_scanline on, which ends the loop.
        while (info.next_scanline < info.image_height) {
            const uchar* line = rgb.constScanLine(static_cast<int>(info.next_scanline));
            for (int x = 0; x < size.width(); ++x) {
                const uchar* pixel = line + 3 * x;
                // CMYK stored inverted: a reader multiplies each of cyan, magenta and yellow by black.
                const int black = std::max({pixel[0], pixel[1], pixel[2], uchar(1)});
                // The channel as a part of 255 of the largest one, rounded. For red 200, green 100
                // and blue 0, black is 200 and the shares are 255, 128 and 0; a reader gets back
                // 128 * 200 / 255, about 100. The floor of 1 for black avoids a division by zero
                // on a black pixel.
                const auto share = [&](uchar channel) { return std::min(255, (channel * 255 + black / 2) / black); };
                const int values[] = {qGray(pixel[0], pixel[1], pixel[2])};
                const int cmyk[] = {share(pixel[0]), share(pixel[1]), share(pixel[2]), black};
                // Null for RGB, whose samples are then taken straight from the pixel.
                const int* const value = form.isGrey ? values : form.isCmyk ? cmyk : nullptr;
                for (int i = 0; i < info.input_components; ++i)
                    row[x * info.input_components + i] = static_cast<JSAMPLE>(value ? value[i] : pixel[i]);
            }
            JSAMPROW rows[] = {row.data()};
            jpeg_write_scanlines(&info, rows, 1);
        }
        jpeg_finish_compress(&info);
    });
    return destination.bytes;
}

// Moves the quantised coefficients from one file to another without going through pixels, so
// nothing is lost: both files decode from the same numbers, and just the way they are coded
// differs.
QByteArray baselineOfTheSameCoefficients(const QByteArray& jpeg)
{
    jpeg_decompress_struct in{};
    jpeg_compress_struct out{};
    JpegErrors errors;
    in.err = &errors.manager;
    out.err = &errors.manager;
    JpegDestination destination;
    const auto destroy = qScopeGuard([&] {
        jpeg_destroy_compress(&out);
        jpeg_destroy_decompress(&in);
    });
    errors.attempt([&] {
        jpeg_create_decompress(&in);
        jpeg_create_compress(&out);
        // libjpeg reads straight from these bytes and does not copy them, so `jpeg` must outlive
        // the reading.
        jpeg_mem_src(&in, reinterpret_cast<const unsigned char*>(jpeg.constData()),
                     static_cast<unsigned long>(jpeg.size()));
        jpeg_read_header(&in, TRUE);
        // The arrays belong to `in`, which must therefore stay as it is until `out` has finished.
        // That is why it is finished last.
        jvirt_barray_ptr* const coefficients = jpeg_read_coefficients(&in);
        // Copies the size, the components and the quantisation tables, and resets the rest to
        // defaults, so the settings below have to come after it.
        jpeg_copy_critical_parameters(&in, &out);
        out.progressive_mode = FALSE;
        out.optimize_coding = TRUE;
        out.dest = &destination.manager;
        jpeg_write_coefficients(&out, coefficients);
        jpeg_finish_compress(&out);
        jpeg_finish_decompress(&in);
    });
    return destination.bytes;
}

// Puts chosen scans of `other`, each with its tables, behind those of `jpeg`. For the result to
// decode sensibly both should have the same size and components, which is not checked. `other`
// must be progressive, as its frame is looked up by that marker.
QByteArray withScansOf(const QByteArray& jpeg, const QByteArray& other, JpegScans taken)
{
    // libjpeg writes the tables that a scan is coded in just before its header, and no coded blocks and none of its
    // tables hold 0xff 0xc4 or 0xff 0xda. The frame's first component is the luma.
    const qsizetype frame = other.indexOf("\xff\xc2");
    // Past the marker (2 bytes), length (2), precision (1), height and width (4) and component
    // count (1) stands the first component's id.
    const char luma = other[frame + 10];
    QByteArray scans;
    qsizetype header = other.indexOf("\xff\xda", frame);
    for (qsizetype from = frame; header >= 0;) {
        const qsizetype tables = other.indexOf("\xff\xc4", from);
        // Takes in the tables if there are any between the header before and this one, so that
        // each scan taken brings what it is coded in.
        const qsizetype begin = tables >= 0 && tables < header ? tables : header;
        const qsizetype next = other.indexOf("\xff\xda", header + 2);
        const qsizetype nextTables = other.indexOf("\xff\xc4", header + 2);
        // The last scan runs to the end marker. An earlier one runs to the next scan's tables if
        // it has some, or else to its header.
        const qsizetype end = next < 0 ? other.size() - 2 : nextTables >= 0 && nextTables < next ? nextTables : next;
        // Its components, each by its id and tables, and then the first coefficient that it brings, the last, and the
        // bit that it takes them as known to.
        const int components = other[header + 4];
        // Skips the marker, the length and the count, 5 bytes, and then two bytes for each
        // component: with three components this is the header plus 11.
        const qsizetype parameters = header + 5 + 2 * components;
        const bool isOfFirstCoefficients = other[parameters] == 0;
        // The upper half of this byte is the bit position that earlier scans reached. It is zero
        // in the first scan of a coefficient.
        const bool isRefinement = (other[parameters + 2] >> 4) != 0;
        const bool isTaken = [&] {
            switch (taken) {
            case JpegScans::all:
                return true;
            case JpegScans::firstCoefficients:
                return isOfFirstCoefficients;
            case JpegScans::refinementsOfTheFirstCoefficients:
                return isOfFirstCoefficients && isRefinement;
            case JpegScans::firstScansOfTheLumasOthers:
                return !isOfFirstCoefficients && !isRefinement && components == 1 && other[header + 5] == luma;
            }
            return false;
        }();
        if (isTaken)
            scans += other.mid(begin, end - begin);
        from = header + 2;
        header = next;
    }
    // The end marker of `jpeg` is taken off and put back after the added scans.
    return jpeg.chopped(2) + scans + "\xff\xd9";
}

// Writes a baseline JPEG by hand: the start, a quantisation table of ones, the frame, the Huffman
// tables and one scan. The coded data is all zero bits and its length follows from the size, so
// even a very large picture needs no pixels.
QByteArray blankJpeg(QSize size, BlankJpeg form)
{
    const auto bytes = [](std::initializer_list<int> values) {
        QByteArray out;
        for (const int value : values)
            out += static_cast<char>(value);
        return out;
    };
    const auto bigEndian = [&](int value) { return bytes({value >> 8, value & 0xff}); };
    // A segment's length counts its own two bytes but not the marker.
    const auto segment = [&](int marker, const QByteArray& content) {
        return bytes({0xff, marker}) + bigEndian(static_cast<int>(content.size()) + 2) + content;
    };
    const int components = form.isGrey ? 1 : form.isCmyk ? 4 : 3;
    QByteArray frame = bytes({8}) + bigEndian(size.height()) + bigEndian(size.width()) + bytes({components});
    // In a colour picture the first component is sampled 1 by 1 and the other two 4 by 4. For grey
    // and CMYK all are sampled 1 by 1.
    for (int i = 0; i < components; ++i)
        frame += bytes({i + 1, i == 0 || form.isCmyk ? 0x11 : 0x44, 0});
    // A table of one code, "0", for a difference of no size, and another for the end of a block.
    const QByteArray oneCode = bytes({1}) + QByteArray(15, 0) + bytes({0});
    // Table 0 for the first coefficients, and after it table 0 for the others, whose class is the
    // upper half of the byte 0x10.
    const QByteArray tables = bytes({0x00}) + oneCode + bytes({0x10}) + oneCode;
    // Each component sampled at a quarter of the largest has a quarter of its blocks across and down.
    const int quarter = form.isGrey || form.isCmyk ? 1 : 4;
    // A colour picture's scan brings its first component alone, and a CMYK one all four.
    const int scanned = form.isCmyk ? 4 : 1;
    const auto blocks = [&](int side) { return (qint64(side) + 8 * quarter - 1) / (8 * quarter); };
    // Each block takes two codes of one bit, both 0. A colour picture of 100 by 100 has 4 by 4
    // blocks in its scan, so 32 bits or 4 bytes. When not coded, the end marker follows the scan's
    // header at once.
    const qint64 coded = form.isCoded ? (blocks(size.width()) * blocks(size.height()) * scanned * 2 + 7) / 8 : 0;
    QByteArray scan = bytes({scanned});
    for (int i = 0; i < scanned; ++i)
        scan += bytes({i + 1, 0});
    return bytes({0xff, 0xd8}) + segment(0xdb, bytes({0}) + QByteArray(64, 1)) + segment(0xc0, frame)
           + segment(0xc4, tables) + segment(0xda, scan + bytes({0, 63, 0})) + QByteArray(coded, 0)
           + bytes({0xff, 0xd9});
}

// Keeps the last scan's header but none of its coded data.
QByteArray withLastScanCut(const QByteArray& jpeg)
{
    const qsizetype scan = jpeg.lastIndexOf("\xff\xda");
    // The length counts itself but not the marker, so the header ends 2 + length after the
    // marker's start.
    const qsizetype length = qFromBigEndian<quint16>(jpeg.constData() + scan + 2);
    return jpeg.left(scan + 2 + length) + "\xff\xd9";
}

// Lays out an APP1 segment: the Exif mark, a TIFF header, the first IFD and, if there are
// thumbnail entries, a second one that the first links to. No data follows the IFDs, so a value
// that is an offset points just where the caller reckoned. The content and its length field must
// fit in 65535 bytes.
QByteArray exifSegment(const std::vector<ExifEntry>& entries, bool isBigEndian,
                       const std::vector<ExifEntry>& thumbnailEntries)
{
    const auto number = [&](QByteArray& out, quint32 value, int size) {
        if (!isBigEndian)
            return appendLittleEndian(out, value, size);
        for (int i = size - 1; i >= 0; --i)
            out += static_cast<char>((value >> (8 * i)) & 0xff);
    };
    QByteArray tiff = isBigEndian ? QByteArray("MM\0\x2a", 4) : QByteArray("II\x2a\0", 4);
    number(tiff, 8, 4);
    // An IFD is a count of 2 bytes, 12 bytes for each entry and the 4-byte offset of the next,
    // where 0 means that there is none.
    const auto ifd = [&](const std::vector<ExifEntry>& ifdEntries, quint32 next) {
        number(tiff, static_cast<quint32>(ifdEntries.size()), 2);
        for (const ExifEntry& entry : ifdEntries) {
            number(tiff, entry.tag, 2);
            number(tiff, entry.type, 2);
            number(tiff, entry.count, 4);
            // A 16-bit value, type 3, takes the first two of the field's four bytes, with padding
            // after it. In big endian that matters: 6 has to be 00 06 00 00, not 00 00 00 06.
            number(tiff, entry.value, entry.type == 3 ? 2 : 4);
            if (entry.type == 3)
                number(tiff, 0, 2);
        }
        number(tiff, next, 4);
    };
    // Counted from the TIFF header, not the segment's start. With two entries it is 8 + 2 + 24 + 4
    // = 38.
    const auto thumbnailAt = static_cast<quint32>(8 + 2 + 12 * entries.size() + 4);
    ifd(entries, thumbnailEntries.empty() ? 0 : thumbnailAt);
    if (!thumbnailEntries.empty())
        ifd(thumbnailEntries, 0);
    const QByteArray content = QByteArray("Exif\0\0", 6) + tiff;
    return QByteArray("\xff\xe1") + static_cast<char>((content.size() + 2) >> 8)
           + static_cast<char>((content.size() + 2) & 0xff) + content;
}

// Three IFDs of `count` entries each, where all of the first point to the second and all of the
// second to the third. A reader that follows each pointer enters the second `count` times and the
// third `count` * `count` times, though the segment grows just with `count`.
QByteArray nestedExifSegment(int count)
{
    const auto ifdBytes = static_cast<quint32>(2 + 12 * count + 4);
    // The offsets count from the TIFF header. With one entry an IFD is 18 bytes, so the second is
    // at 26 and the third at 44.
    const quint32 exifIfd = 8 + ifdBytes;
    const quint32 interopIfd = exifIfd + ifdBytes;
    const std::vector<ExifEntry> toExif(count, {.tag = 0x8769, .type = 4, .value = exifIfd});
    const std::vector<ExifEntry> toInterop(count, {.tag = 0xa005, .type = 4, .value = interopIfd});
    const std::vector<ExifEntry> empty(count, {.tag = 0, .type = 0, .count = 0, .value = 0});
    // Each IFD as IFD0 of a segment of its own, laid one after another.
    QByteArray segment = exifSegment(toExif);
    // Drops the marker and length (4 bytes), the Exif mark (6) and the TIFF header (8), so that
    // just the IFD is left to append. The offsets above hold only if the IFDs follow each other
    // with nothing between.
    for (const auto* entries : {&toInterop, &empty})
        segment += exifSegment(*entries).mid(4 + 6 + 8);
    // The length written for the first IFD alone is now too small, so it is set again for all
    // three, without the marker's two bytes.
    const qsizetype length = segment.size() - 2;
    segment[2] = static_cast<char>(length >> 8);
    segment[3] = static_cast<char>(length & 0xff);
    return segment;
}

// Smooth gradients and a slow wave with a little noise on top, so it packs worse than flat colour
// but better than pure noise.
QImage photo(QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    QRandomGenerator random(size.width() * 65536 + size.height());
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            // From -16 to 15, drawn anew for each channel. It can push a value out of range, hence
            // the clamps below.
            const auto grain = [&] { return static_cast<int>(random.bounded(32U)) - 16; };
            const double wave = std::sin(x * 0.004) * std::cos(y * 0.006);
            line[x] = qRgb(std::clamp(40 + x * 170 / size.width() + grain(), 0, 255),
                           std::clamp(60 + static_cast<int>(80 * wave) + y * 60 / size.height() + grain(), 0, 255),
                           std::clamp(200 - y * 150 / size.height() + grain(), 0, 255));
        }
    }
    return picture;
}

QImage screenshot(QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(0xfff4f4f6);
    QPainter painter(&picture);
    const int row = 40;
    // y goes up by 40, so y % 7 changes from line to line. At a width of 1600, the line at 40 is
    // 600 wide and the one at 80 is 400.
    for (int y = row; y + row < size.height(); y += row) // Lines of text, of lengths that vary.
        painter.fillRect(row, y, (size.width() / 2) * (1 + y % 7) / 8, row / 3, QColor(0x20, 0x20, 0x28));
    // Pictures: one across the right half, and a strip at the foot.
    painter.drawImage(size.width() / 2, 0, noise({size.width() / 2, size.height() / 2}));
    painter.drawImage(0, size.height() * 7 / 8, noise({size.width(), size.height() / 8}));
    return picture;
}

QByteArray screenshotPng(QSize size)
{
    // A photo in place of the screenshot's noise, and coarser noise at its foot, so that at 4K it is some 5 MB.
    QImage shot = screenshot(size);
    QPainter painter(&shot);
    painter.drawImage(QRect(size.width() / 2, 0, size.width() / 2, size.height() / 2), photo(size / 2));
    const QRect foot(0, size.height() * 7 / 8, size.width(), size.height() / 8);
    // A quarter of the size each way, so that each random pixel spreads over about 4 by 4 and the
    // noise packs better.
    painter.drawImage(foot, noise(foot.size() / 4).scaled(foot.size()));
    // Ends the painting before the picture is read, as `shot` must not be in use by a painter when
    // it is converted.
    painter.end();
    return encoded(shot.convertToFormat(QImage::Format_ARGB32));
}

// Turns Qt's BMP, which stores its bottom row first, into one that stores its top row first, told
// by a negative height. The picture looks the same, since the rows and the sign are changed
// together.
QByteArray topDownBmp(const QImage& picture)
{
    QByteArray bmp = encoded(picture, "bmp");
    // Reads a field of the headers: the pixels' offset at 10, the width at 18 and the height at
    // 22.
    const auto number = [&](int at) { return qFromLittleEndian<qint32>(bmp.constData() + at); };
    const qsizetype pixels = number(10);
    const int height = number(22);
    const int bitsPerPixel = qFromLittleEndian<quint16>(bmp.constData() + 28);
    // Rows are padded to a multiple of 4 bytes: 5 pixels of 24 bits are 15 bytes and take 16.
    const qsizetype rowBytes = (qsizetype(number(18)) * bitsPerPixel + 31) / 32 * 4;
    QByteArray rows;
    // Copied from the unchanged bytes into a buffer of its own, last row first, so no row is
    // overwritten before it is read.
    for (int y = height - 1; y >= 0; --y)
        rows += bmp.mid(pixels + y * rowBytes, rowBytes);
    qToLittleEndian<qint32>(-height, bmp.data() + 22);
    return bmp.replace(pixels, rows.size(), rows);
}

// Adds `count` segments of `size` bytes of content each. `size` must be at most 65533, as the
// length field counts two bytes more, and at least 14 for the marker 0xe2.
QByteArray withJpegSegments(QByteArray jpeg, int marker, int count, int size)
{
    QByteArray segments;
    for (int i = 0; i < count; ++i) {
        // A colour profile's piece starts with its mark, its number counted from 1 and the number
        // of pieces. Both are single bytes, so at most 255 pieces can be told.
        QByteArray content = marker == 0xe2 ? QByteArray("ICC_PROFILE\0", 12) + char(i + 1) + char(count) : "";
        content += QByteArray(size - content.size(), 'a');
        segments += '\xff';
        segments += static_cast<char>(marker);
        segments += static_cast<char>((content.size() + 2) >> 8);
        segments += static_cast<char>((content.size() + 2) & 0xff);
        segments += content;
    }
    // Right behind the two bytes of the start marker, ahead of all other segments.
    return jpeg.insert(2, segments);
}

// All frames share the same codes and lie at the screen's top left corner. `codedPixels` above
// zero sets how many pixels the codes cover, so they can be more or fewer than the frame has.
QByteArray gif(QSize screen, QSize frame, int frames, qint64 codedPixels, GifDisposal disposal, bool isClear)
{
    QByteArray out("GIF89a");
    appendLittleEndian(out, screen.width(), 2);
    appendLittleEndian(out, screen.height(), 2);
    out += QByteArray("\x81\0\0", 3); // A table of four colours, none the background.
    out += QByteArray("\xff\0\0"
                      "\0\0\xff"
                      "\0\xff\0"
                      "\xff\xff\xff",
                      12); // Red first.
    const QByteArray codes = lzwOfOneColour(codedPixels > 0 ? codedPixels : qint64(frame.width()) * frame.height());
    for (int i = 0; i < frames; ++i) {
        if (disposal != GifDisposal::none || isClear) {
            // GIF's numbers for what becomes of a frame before the next is drawn: 1 leaves it, 2
            // clears its place and 3 brings back what was there. They sit above the lowest two
            // bits, so 2 with a clear colour gives 9. The pixels have index 0, not the clear index
            // 3, so they still show.
            const int method = disposal == GifDisposal::previous ? 3 : disposal == GifDisposal::background ? 2 : 1;
            out += QByteArray("\x21\xf9\x04", 3);
            out += static_cast<char>(method << 2 | (isClear ? 1 : 0));
            out += QByteArray("\0\0\x03\0", 4); // No delay; the fourth colour is the clear one.
        }
        out += QByteArray("\x2c\0\0\0\0", 5);
        appendLittleEndian(out, frame.width(), 2);
        appendLittleEndian(out, frame.height(), 2);
        // No flags: the frame uses the shared palette and is not interlaced.
        out += '\0';
        out += codes;
    }
    return out + ';';
}

QByteArray noiseGif(QSize size, int colours)
{
    // A table of colours is of a power of two entries.
    const int bits = std::max(1, static_cast<int>(std::ceil(std::log2(colours))));
    // Five colours need 3 bits and so 8 entries, and a single colour still gets 1 bit and 2
    // entries. The pixels below use just the first `colours` of them.
    std::vector<GifColorType> palette(size_t(1) << bits);
    QRandomGenerator random(size.width() * 65536 + size.height());
    for (GifColorType& colour : palette) {
        colour.Red = static_cast<GifByteType>(random.bounded(256));
        colour.Green = static_cast<GifByteType>(random.bounded(256));
        colour.Blue = static_cast<GifByteType>(random.bounded(256));
    }
    std::vector<GifPixelType> indices(size_t(size.width()) * size_t(size.height()));
    for (GifPixelType& index : indices)
        index = static_cast<GifPixelType>(random.bounded(colours));

    // Written by giflib's encoder, as a program saves a picture as GIF.
    QByteArray out;
    // giflib passes on the pointer given to EGifOpen as UserData. Returning `count` tells it that
    // all bytes were taken.
    const auto write = [](GifFileType* file, const GifByteType* bytes, int count) {
        static_cast<QByteArray*>(file->UserData)->append(reinterpret_cast<const char*>(bytes), count);
        return count;
    };
    int error = 0;
    GifFileType* const file = EGifOpen(&out, write, &error);
    ColorMapObject* const map = GifMakeMapObject(static_cast<int>(palette.size()), palette.data());
    // Each step runs only if those before it succeeded, so a null file or map reaches none of
    // them.
    bool isWritten = file && map && EGifPutScreenDesc(file, size.width(), size.height(), bits, 0, map) == GIF_OK
                     && EGifPutImageDesc(file, 0, 0, size.width(), size.height(), false, nullptr) == GIF_OK;
    for (int y = 0; isWritten && y < size.height(); ++y)
        isWritten = EGifPutLine(file, indices.data() + size_t(y) * size_t(size.width()), size.width()) == GIF_OK;
    GifFreeMapObject(map);
    // Closing comes first in the condition, so that it happens even after a failed write. It also
    // writes the file's last byte and frees `file`, so `out` is complete only after it.
    if (EGifCloseFile(file, &error) != GIF_OK || !isWritten)
        throw std::runtime_error("giflib could not write the picture");
    return out;
}

QByteArray gifOfEmptyFrames(QSize screen, int count)
{
    // A frame's place and size, all zero, its flags, its code size, and the end of its blocks of codes.
    const QByteArray empty = QByteArray("\x2c", 1) + QByteArray(9, '\0') + QByteArray("\x02\0", 2);
    // Takes off the end mark, adds the frames of 12 bytes each and ends the file again. The one
    // real frame comes first.
    return gif(screen, {16, 16}).chopped(1) + empty.repeated(count) + ';';
}

QByteArray gifAfterControlBlocks(int count, bool areComments)
{
    // Its header and palette, then the blocks, then its frame.
    const QByteArray one = gif({16, 16}, {16, 16});
    // The signature and the screen's fields take 13 bytes, and the palette of four colours 12.
    const qsizetype header = 13 + 12;
    // Both kinds are 8 bytes long in all, so one length serves for either. The control block asks
    // for its frame to be left in place, with no clear colour.
    const QByteArray block = QByteArray(areComments ? "\x21\xfe\x04note\0" : "\x21\xf9\x04\x04\0\0\0\0", 8);
    return one.left(header) + block.repeated(count) + one.mid(header);
}

// A picture of plain red, written field by field. With a palette its pixels are all zero bits,
// which stand for the first entry, and without one they are stored as blue, green, red and, at 32
// bits, alpha.
QByteArray bmp(QSize size, int bitsPerPixel, bool isTopDown)
{
    const bool hasAlpha = bitsPerPixel == 32;
    const int colours = bitsPerPixel <= 8 ? 1 << bitsPerPixel : 0;
    const int infoSize = hasAlpha ? 108 : 40; // With masks, red, green, blue and alpha, and a colour space.
    const qsizetype rowBytes = (qsizetype(size.width()) * bitsPerPixel + 31) / 32 * 4;
    // The file header, the info header and the palette come first: 14 + 40 + 1024 = 1078 at 8
    // bits.
    const qsizetype pixels = 14 + infoSize + 4 * colours;
    QByteArray out("BM");
    appendLittleEndian(out, static_cast<quint32>(pixels + rowBytes * size.height()), 4);
    appendLittleEndian(out, 0, 4);
    appendLittleEndian(out, static_cast<quint32>(pixels), 4);
    appendLittleEndian(out, infoSize, 4);
    appendLittleEndian(out, size.width(), 4);
    // A negative height says that the top row comes first. The rows here are all alike, so nothing
    // else changes.
    appendLittleEndian(out, static_cast<quint32>(isTopDown ? -size.height() : size.height()), 4);
    appendLittleEndian(out, 1, 2);
    appendLittleEndian(out, bitsPerPixel, 2);
    appendLittleEndian(out, hasAlpha ? 3 : 0, 4); // Bit fields, or no packing.
    appendLittleEndian(out, static_cast<quint32>(rowBytes * size.height()), 4);
    appendLittleEndian(out, 2835, 4); // 72 pixels an inch.
    appendLittleEndian(out, 2835, 4);
    appendLittleEndian(out, colours, 4);
    appendLittleEndian(out, 0, 4);
    if (hasAlpha) {
        // Tells which bits of a pixel read as a little-endian number hold each channel, to match
        // the bytes 0, 0, 0xff, 0xff for opaque red below.
        for (const quint32 mask : {0x00ff0000U, 0x0000ff00U, 0x000000ffU, 0xff000000U})
            appendLittleEndian(out, mask, 4);
        out += "BGRs"; // sRGB, and no end points or curves.
        out += QByteArray(36 + 12, '\0');
    }
    for (int i = 0; i < colours; ++i)
        appendLittleEndian(out, i == 0 ? 0x00ff0000U : 0x000000ffU, 4); // Red first.
    const QByteArray row = hasAlpha ? QByteArray("\0\0\xff\xff", 4).repeated(size.width()).leftJustified(rowBytes, '\0')
                           : bitsPerPixel == 24
                               ? QByteArray("\0\0\xff", 3).repeated(size.width()).leftJustified(rowBytes, '\0')
                               : QByteArray(rowBytes, '\0');
    return out + row.repeated(size.height());
}

QByteArray rleBmp(QSize size, int bitsPerPixel)
{
    const int colours = 1 << bitsPerPixel;
    constexpr qsizetype pixels = 14 + 40;
    // Made before the headers, which need its length.
    QByteArray runs;
    // The run lengths below average 7/4 pixels at two bytes a run, which makes 8/7 of a byte for a
    // pixel. It is an estimate, and the array grows if more is needed.
    runs.reserve(qsizetype(size.width()) * size.height() * 8 / 7);
    QRandomGenerator random(size.width() * 65536 + size.height());
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width();) {
            constexpr int lengths[] = {1, 1, 2, 3};
            // Cut at the row's end so that no run crosses it. It stays at least 1, as a length of
            // 0 would start an escape such as those below.
            const int length = std::min(lengths[random.bounded(4U)], size.width() - x);
            runs += static_cast<char>(length);
            runs += static_cast<char>(random.bounded(256U)); // At 4 bits, two colours that alternate.
            x += length;
        }
        runs += QByteArray("\0\0", 2); // The end of the row.
    }
    runs += QByteArray("\0\1", 2); // The end of the bitmap.
    QByteArray out("BM");
    appendLittleEndian(out, static_cast<quint32>(pixels + 4 * colours + runs.size()), 4);
    appendLittleEndian(out, 0, 4);
    appendLittleEndian(out, static_cast<quint32>(pixels + 4 * colours), 4);
    appendLittleEndian(out, 40, 4);
    appendLittleEndian(out, size.width(), 4);
    appendLittleEndian(out, size.height(), 4);
    appendLittleEndian(out, 1, 2);
    appendLittleEndian(out, bitsPerPixel, 2);
    appendLittleEndian(out, bitsPerPixel == 8 ? 1 : 2, 4); // RLE8 or RLE4.
    appendLittleEndian(out, static_cast<quint32>(runs.size()), 4);
    appendLittleEndian(out, 2835, 4);
    appendLittleEndian(out, 2835, 4);
    appendLittleEndian(out, colours, 4);
    appendLittleEndian(out, 0, 4);
    // Greys in even steps: with 16 colours the last is 15 * 16 = 240 in each channel, and with 256
    // each entry is its own index.
    for (int i = 0; i < colours; ++i)
        appendLittleEndian(out, static_cast<quint32>(i * 0x010101 * (256 / colours)), 4);
    return out + runs;
}

// Uses the old header of 12 bytes, whose width and height have just 16 bits each, where the newer
// ones have 32. It has no fields for packing or resolution.
QByteArray oldBmp(QSize size)
{
    const qsizetype rowBytes = (qsizetype(size.width()) * 3 + 3) / 4 * 4;
    constexpr qsizetype pixels = 14 + 12;
    QByteArray out("BM");
    appendLittleEndian(out, static_cast<quint32>(pixels + rowBytes * size.height()), 4);
    appendLittleEndian(out, 0, 4);
    appendLittleEndian(out, static_cast<quint32>(pixels), 4);
    appendLittleEndian(out, 12, 4);
    appendLittleEndian(out, size.width(), 2);
    appendLittleEndian(out, size.height(), 2);
    appendLittleEndian(out, 1, 2);
    appendLittleEndian(out, 24, 2);
    const QByteArray row = QByteArray("\0\0\xff", 3).repeated(size.width()).leftJustified(rowBytes, '\0');
    return out + row.repeated(size.height());
}

// `claimed` goes into the directory entry as it is and need not match the size in `image`. One
// byte holds each side, so 256 is stored as 0, which is how an icon file writes it.
QByteArray icon(QSize claimed, const QByteArray& image)
{
    QByteArray out("\0\0\1\0\1\0", 6);
    out += static_cast<char>(claimed.width() & 0xff);
    out += static_cast<char>(claimed.height() & 0xff);
    out += QByteArray("\0\0\1\0\x20\0", 6); // No palette; one plane of 32 bits.
    appendLittleEndian(out, static_cast<quint32>(image.size()), 4);
    // The image starts after the header of 6 bytes and its one entry of 16.
    appendLittleEndian(out, 6 + 16, 4);
    return out + image;
}

// The `pixelBytes` after the header are taken as given, so they can be more or fewer than `size`
// calls for. There is no file header, as an icon's bitmap has none.
QByteArray iconBitmap(QSize size, qsizetype pixelBytes)
{
    QByteArray out;
    appendLittleEndian(out, 40, 4);
    appendLittleEndian(out, size.width(), 4);
    appendLittleEndian(out, size.height() * 2, 4); // The pixels, then the mask.
    appendLittleEndian(out, 1, 2);
    appendLittleEndian(out, 32, 2);
    // The rest of the 40-byte header, after the 16 bytes above. Its zeros include the field for
    // packing, so the pixels count as not packed.
    out += QByteArray(24, '\0');
    return out + QByteArray(pixelBytes, '\x7f');
}

QByteArray tiff()
{
    QByteArray out("II\x2a\0\x08\0\0\0", 8);
    // In rising order of their tags, as TIFF requires. The strip's offset, 110, is 8 for the
    // header, 2 for the count, 8 * 12 for the fields and 4 for the next IFD, so another field here
    // would move it by 12.
    const struct {
        quint16 tag;
        quint16 type; // 3 for 16 bits, 4 for 32.
        quint32 value;
    } fields[] = {
        {256, 3, 1}, {257, 3, 1},   {258, 3, 8}, {259, 3, 1}, // One pixel of eight bits, not packed.
        {262, 3, 1}, {273, 4, 110}, {278, 3, 1}, {279, 4, 1}, // Black is zero; one strip of one byte.
    };
    appendLittleEndian(out, std::size(fields), 2);
    for (const auto& field : fields) {
        appendLittleEndian(out, field.tag, 2);
        appendLittleEndian(out, field.type, 2);
        appendLittleEndian(out, 1, 4);
        // Four bytes for both types: in little endian a 16-bit value lands in the first two, where
        // a reader looks for it.
        appendLittleEndian(out, field.value, 4);
    }
    appendLittleEndian(out, 0, 4);
    return out + '\x80';
}

} // namespace quorvex::test::pictures
