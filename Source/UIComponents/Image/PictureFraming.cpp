#include "UIComponents/Image/PictureFraming.h"

#include "UIComponents/Image/PictureDecoder.h"

#include <algorithm>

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

/// A PNG of its header, its palette, its transparency and its image data: the chunks that a bitmap needs. Those that
/// a decoder must understand (whose type begins with a capital) are all kept, so that one Qt does not know still
/// breaks the picture.
std::optional<FramedPicture> framedPng(const Bytes& in, const QByteArray& data)
{
    // Each a few bytes, and Qt reads them one by one: an image cut into thousands is no picture.
    constexpr int maximumKeptChunks = 1 << 16;
    QByteArray kept = data.left(8);
    kept.reserve(data.size());
    int keptChunks = 0;
    PictureDecoding decoding;
    for (qsizetype at = 8;;) {
        const qint64 length = in.bigEndian(at, 4);
        const QByteArrayView type = in.view(at + 4, 4);
        if (length < 0 || type.isEmpty() || !in.has(at + 8, length + 4))
            return {};
        if (at == 8) {
            if (type != "IHDR" || length != 13)
                return {};
            // Qt scales a picture of colour, or of grey with alpha, at 8 bits a channel as it reads its rows, unless
            // they are interlaced; it decodes any other whole, and then scales a copy of it.
            const qint64 width = in.bigEndian(at + 8, 4);
            const qint64 height = in.bigEndian(at + 12, 4);
            const int bitsPerChannel = in.byte(at + 16);
            const int colourType = in.byte(at + 17);
            const bool isScaledAsRead =
                bitsPerChannel == 8 && (colourType == 2 || colourType == 4 || colourType == 6) && in.byte(at + 20) == 0;
            decoding.scaling = isScaledAsRead ? PictureDecoding::Scaling::asRead : PictureDecoding::Scaling::whole;
            decoding.bytesPerPixel = bitsPerChannel > 8 ? 8 : 4;
            if (!isScaledAsRead
                && (width > maximumPicturePixels || height > maximumPicturePixels
                    || width * height > maximumPicturePixels
                    || decoding.wholeBytes(width * height) > maximumDecodingBytes))
                return {};
        }
        const bool isCritical = (type[0] & 0x20) == 0;
        if ((isCritical || type == "tRNS") && !(type == "IDAT" && length == 0)) {
            if (++keptChunks > maximumKeptChunks)
                return {};
            kept += QByteArrayView(data).sliced(at, 12 + length);
        }
        if (type == "IEND")
            return FramedPicture{"png", kept, decoding};
        at += 12 + length;
    }
}

/// A GIF as it is. Qt decodes its first frame onto its screen, and tells the size of the frame alone: both are
/// bounded, since a frame far larger than the screen is decoded in full, and cut to the screen only as it is drawn.
std::optional<FramedPicture> framedGif(const Bytes& in, const QByteArray& data)
{
    const auto isWithinLimit = [&](qsizetype at) {
        return in.has(at, 4) && in.littleEndian(at, 2) * in.littleEndian(at + 2, 2) <= maximumPicturePixels;
    };
    const int flags = in.byte(10);
    qsizetype at = 13 + ((flags & 0x80) != 0 ? 3 << ((flags & 7) + 1) : 0);
    while (in.byte(at) == 0x21) { // An extension: its label, then blocks of data up to an empty one.
        at += 2;
        while (in.byte(at) > 0)
            at += 1 + in.byte(at);
        ++at;
    }
    if (!isWithinLimit(6) || in.byte(at) != 0x2c || !in.has(at, 10) || !isWithinLimit(at + 5))
        return {};
    return FramedPicture{"gif", data};
}

} // namespace

std::optional<FramedPicture> framedPicture(const QByteArray& data)
{
    const Bytes in(data);
    if (data.startsWith("\x89PNG\r\n\x1a\n"))
        return framedPng(in, data);
    if (data.startsWith("GIF87a") || data.startsWith("GIF89a"))
        return framedGif(in, data);
    // A bitmap's header tells its size, and Qt decodes it into at most four bytes a pixel.
    if (data.startsWith("BM"))
        return FramedPicture{"bmp", data};
    return {};
}

} // namespace quorvex
