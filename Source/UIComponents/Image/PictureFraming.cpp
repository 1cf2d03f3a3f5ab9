#include "UIComponents/Image/PictureFraming.h"

#include "UIComponents/Image/PictureDecoder.h"

#include <algorithm>
#include <vector>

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

/// A JPEG without its comments and colour profiles, and with the first of its segments for Exif or XMP only: Qt keeps
/// every one of those that it finds, and reads from the first alone how to turn the picture upright. Its scans are
/// counted, and where each begins is told, since a decoder goes through every block of a scan however few bytes it is;
/// one in several scans also holds the coefficients of all its blocks until it ends.
std::optional<FramedPicture> framedJpeg(const Bytes& in, const QByteArray& data)
{
    struct Component {
        int id = 0;
        int across = 1; ///< Its blocks in each unit of the interleaved scans, across and down.
        int down = 1;
    };
    std::vector<Component> components;
    qint64 unitsAcross = 0;
    qint64 unitsDown = 0;
    bool isProgressive = false;
    std::vector<qsizetype> scanStarts;
    bool hasApplicationSegment = false;

    QByteArray kept = data.left(2);
    kept.reserve(data.size());
    qsizetype at = 2;
    while (in.has(at, 2)) {
        // Between segments, a decoder passes over stray bytes up to an 0xff, over fill up to a marker, and over an
        // escaped 0xff; so does this look, which keeps the stray bytes and drops the fill.
        if (in.byte(at) != 0xff) {
            const qsizetype stray = data.indexOf('\xff', at);
            const qsizetype end = stray < 0 ? in.size() : stray;
            kept += QByteArrayView(data).sliced(at, end - at);
            at = end;
            continue;
        }
        const int marker = in.byte(at + 1);
        if (marker == 0xff) {
            ++at;
            continue;
        }
        if (marker == 0) {
            kept += "\xff";
            kept += '\0';
            at += 2;
            continue;
        }
        if (marker == 0xd9) { // The end: what follows, such as a film, is no part of the picture.
            kept += "\xff\xd9";
            at = in.size();
            break;
        }
        if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) { // A mark in a scan.
            kept += QByteArrayView(data).sliced(at, 2);
            at += 2;
            continue;
        }
        const qint64 length = in.bigEndian(at + 2, 2);
        if (length < 2 || !in.has(at + 2, length))
            break; // Cut short: the decoder says what it makes of it.
        const qsizetype content = at + 4;
        const qsizetype next = at + 2 + length;
        const bool isFrame = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (isFrame) {
            // Only Huffman-coded frames in 8 bits, sequential or progressive, as the web's decoders take.
            const int count = in.byte(content + 5);
            if (!components.empty() || marker > 0xc2 || in.byte(content) != 8 || count < 1
                || 6 + 3 * count > length - 2)
                return {};
            for (int i = 0; i < count; ++i) {
                const int sampling = in.byte(content + 6 + 3 * i + 1);
                components.push_back({in.byte(content + 6 + 3 * i), sampling >> 4, sampling & 0xf});
                if (components.back().across < 1 || components.back().across > 4 || components.back().down < 1
                    || components.back().down > 4)
                    return {};
            }
            const auto widest = std::ranges::max(components, {}, &Component::across).across;
            const auto tallest = std::ranges::max(components, {}, &Component::down).down;
            unitsAcross = (in.bigEndian(content + 3, 2) + 8 * widest - 1) / (8 * widest);
            unitsDown = (in.bigEndian(content + 1, 2) + 8 * tallest - 1) / (8 * tallest);
            isProgressive = marker == 0xc2;
        }
        if (marker == 0xda) {
            const int count = in.byte(content);
            if (components.empty() || count < 1 || 1 + 2 * count > length - 2)
                return {};
            for (int i = 0; i < count; ++i) {
                if (std::ranges::find(components, in.byte(content + 1 + 2 * i), &Component::id) == components.end())
                    return {};
            }
            if (std::ssize(scanStarts) == maximumScans)
                return {};
            scanStarts.push_back(kept.size());
        }
        const bool isKept = marker != 0xfe && marker != 0xe2 && (marker != 0xe1 || !hasApplicationSegment);
        hasApplicationSegment |= marker == 0xe1;
        if (isKept)
            kept += QByteArrayView(data).sliced(at, next - at);
        at = next;
        if (marker != 0xda)
            continue;
        // The scan's coded bytes run to the next marker: an 0xff that is neither escaped nor a mark in the scan.
        qsizetype end = at;
        while (in.has(end, 2)) {
            end = data.indexOf('\xff', end);
            if (end < 0) {
                end = in.size();
                break;
            }
            const int following = in.byte(end + 1);
            if (following != 0 && following != 0xff && !(following >= 0xd0 && following <= 0xd7))
                break;
            end += following == 0xff ? 1 : 2;
        }
        end = std::clamp<qsizetype>(end, at, in.size());
        while (end > at && in.byte(end - 1) == 0xff) // Fill before the marker, which goes with it.
            --end;
        kept += QByteArrayView(data).sliced(at, end - at);
        at = end;
    }
    if (components.empty())
        return {};
    kept += QByteArrayView(data).sliced(std::min(at, in.size()));

    qint64 blocks = 0;
    for (const Component& component : components)
        blocks += unitsAcross * component.across * unitsDown * component.down;
    constexpr qint64 coefficientBytes = 64 * 2;
    const PictureDecoding decoding{.scaling = PictureDecoding::Scaling::inEighths,
                                   .bytesPerPixel = components.size() == 1 ? 1 : 4,
                                   .heldBytes = isProgressive || scanStarts.size() > 1 ? blocks * coefficientBytes : 0,
                                   .checkpoints = std::move(scanStarts)};
    if (decoding.heldBytes > maximumDecodingBytes)
        return {};
    return FramedPicture{"jpeg", kept, decoding};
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
    if (data.startsWith("\xff\xd8")) // What follows the start may be stray, as it may after any segment.
        return framedJpeg(in, data);
    if (data.startsWith("GIF87a") || data.startsWith("GIF89a"))
        return framedGif(in, data);
    // A bitmap's header tells its size, and Qt decodes it into at most four bytes a pixel.
    if (data.startsWith("BM"))
        return FramedPicture{"bmp", data};
    return {};
}

} // namespace quorvex
