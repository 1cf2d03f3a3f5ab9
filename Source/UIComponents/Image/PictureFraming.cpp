#include "UIComponents/Image/PictureFraming.h"

#include "UIComponents/Image/PictureDecoder.h"

#include <QtEndian>

#include <zlib.h>

#include <algorithm>
#include <limits>

namespace quorvex {
namespace {

/// The bytes of a file, read with their bounds checked: a read past the end gives nothing.
class Bytes {
public:
    explicit Bytes(const QByteArray& data)
        : m_data(data)
    {
    }

    [[nodiscard]] qsizetype size() const { return m_data.size(); }
    [[nodiscard]] bool has(qsizetype at, qsizetype count) const
    {
        return at >= 0 && count >= 0 && at <= size() - count;
    }
    [[nodiscard]] int byte(qsizetype at) const { return has(at, 1) ? static_cast<quint8>(m_data[at]) : -1; }
    [[nodiscard]] qint64 bigEndian(qsizetype at, int count) const { return number(at, count, false); }
    [[nodiscard]] qint64 littleEndian(qsizetype at, int count) const { return number(at, count, true); }
    [[nodiscard]] QByteArrayView view(qsizetype at, qsizetype count) const
    {
        return has(at, count) ? QByteArrayView(m_data).sliced(at, count) : QByteArrayView();
    }

private:
    [[nodiscard]] qint64 number(qsizetype at, int count, bool isLittleEndian) const
    {
        if (!has(at, count))
            return -1;
        qint64 value = 0;
        for (int i = 0; i < count; ++i)
            value |= qint64(byte(at + i)) << (8 * (isLittleEndian ? i : count - 1 - i));
        return value;
    }

    const QByteArray& m_data;
};

/// The cost of a bitmap that Qt decodes whole and scales, in eighths of a byte a pixel, by the format that it decodes
/// into: measured at 4.3-4.4 for one bit a pixel, 6.0-6.2 for a palette or grey, 4.0-4.2 for colour, 8.1-8.5 for
/// colour and alpha (converted before it is scaled) or 16 bits of colour, 12.0 for 16 bits of grey and 16.1 for 16 bits
/// of colour and alpha; each a quarter or half a byte more here.
namespace eighths {
constexpr int mono = 36;
constexpr int indexed = 52;
constexpr int colour = 34;
constexpr int alpha = 68;
constexpr int deepColour = 68;
constexpr int deepGrey = 100;
constexpr int deepAlpha = 132;
} // namespace eighths

/// How Qt decodes a PNG whose header tells `bitsPerChannel` and `colourType`, with a chunk of transparency if
/// `isClear`: what it turns each into, and so what its bitmap and its scaling cost.
PictureDecoding pngDecoding(qint64 width, int bitsPerChannel, int colourType, bool isInterlaced, bool isClear)
{
    PictureDecoding decoding;
    const bool isDeep = bitsPerChannel > 8;
    const bool hasAlpha = colourType == 4 || colourType == 6 || (isClear && colourType != 3);
    if (colourType == 3 || (colourType == 0 && !hasAlpha))
        decoding.wholeEighths = isDeep ? eighths::deepGrey : eighths::indexed;
    else
        decoding.wholeEighths = isDeep ? (hasAlpha ? eighths::deepAlpha : eighths::deepColour)
                                       : (hasAlpha ? eighths::alpha : eighths::colour);
    // Qt scales a picture of colour, or of grey with alpha, at 8 bits a channel as it reads its rows, unless they are
    // interlaced; it decodes any other whole, and then scales a copy of it. Its decoder keeps two rows.
    const bool isScaledAsRead =
        bitsPerChannel == 8 && (colourType == 2 || colourType == 4 || colourType == 6) && !isInterlaced;
    decoding.scaling = isScaledAsRead ? PictureDecoding::Scaling::asRead : PictureDecoding::Scaling::whole;
    decoding.heldBytes = 2 * width * (isDeep ? 8 : 4);
    return decoding;
}

/// A PNG of its header, its palette, its transparency and its image data: the chunks that a bitmap needs. Those that
/// a decoder must understand (whose type begins with a capital) are all kept, so that one Qt does not know still
/// breaks the picture. Its image data is cut anew into chunks of `maximumImageChunk`, each checked as it came.
std::optional<FramedPicture> framedPng(const Bytes& in, const QByteArray& data)
{
    // Each a few bytes, and Qt reads them one by one: an image cut into thousands is no picture.
    constexpr int maximumKeptChunks = 1 << 16;
    constexpr qsizetype chunkBytes = 12;
    QByteArray kept = data.left(8);
    kept.reserve(data.size() + (data.size() / maximumImageChunk + 1) * chunkBytes);
    int keptChunks = 0;
    qint64 width = 0;
    qint64 height = 0;
    int bitsPerChannel = 0;
    int colourType = 0;
    bool isInterlaced = false;
    bool isClear = false;

    qsizetype imageChunk = -1; // Where the chunk of image data being filled begins in `kept`.
    const auto closeImageChunk = [&] {
        if (imageChunk < 0)
            return;
        const qsizetype length = kept.size() - imageChunk - 8;
        qToBigEndian(static_cast<quint32>(length), kept.data() + imageChunk);
        const auto* checked = reinterpret_cast<const Bytef*>(kept.constData() + imageChunk + 4);
        char crc[4];
        qToBigEndian(static_cast<quint32>(crc32(0, checked, static_cast<uInt>(length + 4))), crc);
        kept += QByteArrayView(crc, 4);
        imageChunk = -1;
    };
    const auto addImageData = [&](QByteArrayView bytes) {
        while (!bytes.isEmpty()) {
            if (imageChunk < 0) {
                imageChunk = kept.size();
                kept += QByteArrayView("\0\0\0\0IDAT", 8);
            }
            const qsizetype taken = std::min(bytes.size(), maximumImageChunk - (kept.size() - imageChunk - 8));
            kept += bytes.first(taken);
            bytes = bytes.sliced(taken);
            if (kept.size() - imageChunk - 8 == maximumImageChunk)
                closeImageChunk();
        }
    };

    for (qsizetype at = 8;;) {
        const qint64 length = in.bigEndian(at, 4);
        const QByteArrayView type = in.view(at + 4, 4);
        if (length < 0 || type.isEmpty() || !in.has(at + 8, length + 4))
            return {};
        if (at == 8) {
            if (type != "IHDR" || length != 13)
                return {};
            width = in.bigEndian(at + 8, 4);
            height = in.bigEndian(at + 12, 4);
            bitsPerChannel = in.byte(at + 16);
            colourType = in.byte(at + 17);
            isInterlaced = in.byte(at + 20) != 0;
            // A side is at most 2^31 - 1 pixels.
            constexpr qint64 longestSide = std::numeric_limits<qint32>::max();
            if (width < 1 || height < 1 || width > longestSide || height > longestSide)
                return {};
        }
        isClear |= type == "tRNS";
        const bool isCritical = (type[0] & 0x20) == 0;
        if (type == "IDAT" && length > 0) {
            const auto* checked = reinterpret_cast<const Bytef*>(data.constData() + at + 4);
            if (crc32(0, checked, static_cast<uInt>(length + 4))
                != static_cast<uLong>(in.bigEndian(at + 8 + length, 4)))
                return {};
            if (++keptChunks > maximumKeptChunks)
                return {};
            addImageData(in.view(at + 8, length));
        } else if ((isCritical || type == "tRNS") && type != "IDAT") {
            if (++keptChunks > maximumKeptChunks)
                return {};
            closeImageChunk();
            kept += QByteArrayView(data).sliced(at, 12 + length);
        }
        if (type == "IEND")
            break;
        at += 12 + length;
    }
    PictureDecoding decoding = pngDecoding(width, bitsPerChannel, colourType, isInterlaced, isClear);
    // One scaled as it reads holds little more than its rows, which the size that it is shown at tells.
    if (decoding.scaling == PictureDecoding::Scaling::whole
        && decoding.wholeBytes(width * height) > maximumDecodingBytes)
        return {};
    return FramedPicture{"png", kept, decoding, QSize(int(width), int(height))};
}

/// A GIF as it is. Qt decodes its first frame onto its screen, of four bytes a pixel, whatever size its reader tells;
/// if the frame is to be disposed of by restoring what lay under it, Qt first copies what it covers of the screen. A
/// frame far larger than the screen costs no more memory, since it is cut to the screen as it is decoded, only time.
std::optional<FramedPicture> framedGif(const Bytes& in, const QByteArray& data)
{
    const int flags = in.byte(10);
    qsizetype at = 13 + ((flags & 0x80) != 0 ? 3 << ((flags & 7) + 1) : 0);
    int disposal = 0;
    bool isClear = false;
    while (in.byte(at) == 0x21) { // An extension: its label, then blocks of data up to an empty one.
        if (in.byte(at + 1) == 0xf9 && in.byte(at + 2) >= 4) { // The control of the frame that follows.
            disposal = (in.byte(at + 3) >> 2) & 7;
            isClear = (in.byte(at + 3) & 1) != 0;
        }
        at += 2;
        while (in.byte(at) > 0)
            at += 1 + in.byte(at);
        ++at;
    }
    if (in.byte(at) != 0x2c || !in.has(at, 10))
        return {};
    // Qt takes a screen of no width or height to be as large as the frame and where it lies.
    const auto side = [&](qsizetype screenAt, qsizetype frameAt) {
        const qint64 screen = in.littleEndian(screenAt, 2);
        const qint64 start = in.littleEndian(frameAt, 2);
        const qint64 end = start + in.littleEndian(frameAt + 4, 2);
        const qint64 length = screen > 0 ? screen : end;
        // Of the frame, what lies on the screen, at least a pixel.
        return std::pair{length, std::min(length - 1, end - 1) - std::min(length - 1, start) + 1};
    };
    const auto [screenWidth, coveredWidth] = side(6, at + 1);
    const auto [screenHeight, coveredHeight] = side(8, at + 3);
    constexpr int restoresPrevious = 3;
    PictureDecoding decoding;
    decoding.wholeEighths = isClear ? eighths::alpha : eighths::colour;
    decoding.heldBytes =
        disposal == restoresPrevious ? 4 * std::max<qint64>(coveredWidth, 1) * std::max<qint64>(coveredHeight, 1) : 0;
    if (decoding.wholeBytes(screenWidth * screenHeight) > maximumDecodingBytes)
        return {};
    return FramedPicture{"gif", data, decoding, QSize(int(screenWidth), int(screenHeight))};
}

/// A BMP as it is. Qt decodes one of a bit a pixel into as many, one of 4 or 8 into a byte a pixel, and one of more
/// into four bytes, with alpha at 16 or 32 bits if its masks tell of it: which is here taken to be so.
std::optional<FramedPicture> framedBmp(const Bytes& in, const QByteArray& data)
{
    const qint64 headerSize = in.littleEndian(14, 4);
    const bool isOld = headerSize == 12; // Of 16 bits a side, unsigned.
    const qint64 width = isOld ? in.littleEndian(18, 2) : static_cast<qint32>(in.littleEndian(18, 4));
    const qint64 height = isOld ? in.littleEndian(20, 2) : static_cast<qint32>(in.littleEndian(22, 4));
    const qint64 bitsPerPixel = in.littleEndian(isOld ? 24 : 28, 2);
    PictureDecoding decoding;
    switch (bitsPerPixel) {
    case 1:
        decoding.wholeEighths = eighths::mono;
        break;
    case 4:
    case 8:
        decoding.wholeEighths = eighths::indexed;
        break;
    case 24:
        decoding.wholeEighths = eighths::colour;
        break;
    case 16:
    case 32:
        decoding.wholeEighths = eighths::alpha;
        break;
    default:
        return {};
    }
    if (width <= 0 || height == 0 || decoding.wholeBytes(width * std::abs(height)) > maximumDecodingBytes)
        return {};
    return FramedPicture{"bmp", data, decoding, QSize(int(width), int(std::abs(height)))};
}

} // namespace

std::optional<FramedPicture> framedPicture(const QByteArray& data)
{
    const Bytes in(data);
    if (data.startsWith("\x89PNG\r\n\x1a\n"))
        return framedPng(in, data);
    if (data.startsWith("GIF87a") || data.startsWith("GIF89a"))
        return framedGif(in, data);
    if (data.startsWith("BM"))
        return framedBmp(in, data);
    return {};
}

} // namespace quorvex
