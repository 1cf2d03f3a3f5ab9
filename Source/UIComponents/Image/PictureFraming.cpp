#include "UIComponents/Image/PictureFraming.h"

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

/// A PNG of its header, its palette, its transparency and its image data: the chunks that a bitmap needs. Those that
/// a decoder must understand (whose type begins with a capital) are all kept, so that one Qt does not know still
/// breaks the picture. Its image data is cut anew into chunks of `maximumImageChunk`, each checked as it came. Of grey
/// or RGB, whose tRNS is a colour key, its tRNS chunks are left out, but for the one that libpng would take a key of,
/// which is kept just before the image data; of RGB at 16 bits, that too is left out, and its colour key kept aside.
/// libpng passes over a tRNS of another length than a sample of each channel, one whose checksum fails, one after the
/// first image chunk and any after the one that it took; and of RGB, a palette after that one, of whole colours, at
/// most 256, makes it no key at all. An empty image chunk, which the framing leaves out, is taken as none, so that
/// what was framed is framed as it is: libpng reads no picture with a tRNS or a palette after one. Given a tRNS of
/// which libpng takes no key, Qt's reader may yet decode the picture as one with alpha, of whatever memory held.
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
    bool isKeyed = false;      // Of grey or RGB.
    bool isKeyAside = false;   // Of RGB at 16 bits.
    qint64 keyBytes = 0;       // Of a tRNS that libpng takes a key of.
    qsizetype keyChunk = -1;   // Where the tRNS that libpng takes a key of begins in `data`, while it takes one.
    bool isKeyTaken = false;   // Whether libpng took a key, which a palette may have undone since.
    bool hasImageData = false; // In a chunk that is not empty: the framing keeps no other.
    const auto isChecked = [&](qsizetype at, qint64 length) {
        const auto* checked = reinterpret_cast<const Bytef*>(data.constData() + at + 4);
        return crc32(0, checked, static_cast<uInt>(length + 4)) == static_cast<uLong>(in.bigEndian(at + 8 + length, 4));
    };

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
    // The chunk at `at` in `data` as it is, if not too many are kept.
    const auto keep = [&](qsizetype at, qint64 length) {
        if (++keptChunks > maximumKeptChunks)
            return false;
        closeImageChunk();
        kept += QByteArrayView(data).sliced(at, 12 + length);
        return true;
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
            isKeyed = colourType == 0 || colourType == 2;
            isKeyAside = colourType == 2 && bitsPerChannel == 16;
            keyBytes = colourType == 2 ? 6 : 2;
            // A side is at most 2^31 - 1 pixels.
            constexpr qint64 longestSide = std::numeric_limits<qint32>::max();
            if (width < 1 || height < 1 || width > longestSide || height > longestSide)
                return {};
        }
        isClear |= type == "tRNS";
        const bool isCritical = (type[0] & 0x20) == 0;
        if (isKeyed && type == "tRNS") {
            if (!hasImageData && !isKeyTaken && length == keyBytes && isChecked(at, length)) {
                isKeyTaken = true;
                keyChunk = at;
            }
        } else if (type == "IDAT" && length > 0) {
            if (!isChecked(at, length))
                return {};
            // The tRNS that libpng takes a key of, once no chunk after it can undo that, and after any palette.
            if (!hasImageData && keyChunk >= 0 && !isKeyAside && !keep(keyChunk, keyBytes))
                return {};
            if (++keptChunks > maximumKeptChunks)
                return {};
            addImageData(in.view(at + 8, length));
            hasImageData = true;
        } else if ((isCritical || type == "tRNS") && type != "IDAT") {
            if (colourType == 2 && type == "PLTE" && !hasImageData && length <= 3 * 256 && length % 3 == 0)
                keyChunk = -1;
            if (!keep(at, length))
                return {};
        }
        if (type == "IEND")
            break;
        at += 12 + length;
    }
    std::optional<QRgba64> colourKey;
    if (isKeyAside && keyChunk >= 0) {
        colourKey = QRgba64::fromRgba64(static_cast<quint16>(in.bigEndian(keyChunk + 8, 2)),
                                        static_cast<quint16>(in.bigEndian(keyChunk + 10, 2)),
                                        static_cast<quint16>(in.bigEndian(keyChunk + 12, 2)), 0xffff);
    }
    return FramedPicture{.format = PictureFormat::png,
                         .data = kept,
                         .size = QSize(int(width), int(height)),
                         .bitsPerChannel = bitsPerChannel,
                         .colourType = colourType,
                         .isInterlaced = isInterlaced,
                         .hasTransparency = isKeyed ? keyChunk >= 0 : isClear,
                         .colourKey = colourKey};
}

/// A walk through a file's blocks, which reads its thread's clock once in so many of them: so that a walk of millions,
/// each of a few bytes and a few ns, ends soon after its deadline, while reading the clock, a call into the kernel of
/// about a microsecond here, adds little to it.
class ClockedWalk {
public:
    explicit ClockedWalk(ThreadTime deadline)
        : m_deadline(deadline)
    {
    }

    /// Whether the walk has run past its deadline, as of one more block.
    [[nodiscard]] bool isLate()
    {
        constexpr int blocksPerReading = 16384;
        if (++m_blocks < blocksPerReading)
            return false;
        m_blocks = 0;
        return threadTime() > m_deadline;
    }

private:
    ThreadTime m_deadline;
    int m_blocks = 0;
};

/// A GIF of its first frame alone, which is all that is shown: its header and global palette, the control block of
/// the frame, and the frame's descriptor, palette and codes. Qt's reader would otherwise go through every frame and
/// keep the size of each. How the frame is disposed of is left unspecified, which Qt takes as it takes a frame that is
/// to stay: it never disposes of the one frame in any case, but of one that is to restore what lay under it, it would
/// first copy what the frame covers of the screen. Qt decodes the frame onto the screen, whatever size its
/// reader tells; a frame far larger than the screen costs no more memory, since it is cut to the screen as it is
/// decoded, only time. Where that is the file as it is, it is the file itself, not a copy. The blocks before the frame
/// and those of its codes are walked under the clock, and a walk past `deadline` refuses the picture.
std::optional<FramedPicture> framedGif(const Bytes& in, const QByteArray& data, ThreadTime deadline)
{
    const auto paletteBytes = [](int flags) { return (flags & 0x80) != 0 ? 3 << ((flags & 7) + 1) : 0; };
    const qsizetype header = 13 + paletteBytes(in.byte(10));
    if (!in.has(0, header))
        return {};
    ClockedWalk walk(deadline);
    // Where blocks of data that begin at `at` end: at the empty one after them, or the file's end. Nothing if the walk
    // through them ran late.
    const auto endOfBlocks = [&](qsizetype at) -> std::optional<qsizetype> {
        for (;;) {
            if (walk.isLate())
                return std::nullopt;
            const int size = in.byte(at);
            if (size <= 0)
                return at;
            at += 1 + size;
        }
    };
    qsizetype controlAt = -1; // Where the last control block begins, the frame's.
    qsizetype at = header;
    while (in.byte(at) == 0x21) { // An extension: its label, then blocks of data up to an empty one.
        if (in.byte(at + 1) == 0xf9 && in.byte(at + 2) >= 4)
            controlAt = at;
        const std::optional<qsizetype> end = endOfBlocks(at + 2);
        if (!end)
            return {};
        at = *end + 1;
    }
    if (in.byte(at) != 0x2c || !in.has(at, 10))
        return {};
    // Of the frame that follows: its disposal (bits 2-4) left unspecified, its delay and clear colour kept. It lies
    // before the frame, and so all of it within the file.
    const QByteArray control = controlAt < 0
                                   ? QByteArray()
                                   : QByteArray("\x21\xf9\x04", 3) + static_cast<char>(in.byte(controlAt + 3) & ~0x1c)
                                         + data.mid(controlAt + 4, 3) + '\0';
    const bool isClear = control.size() > 3 && (control[3] & 1) != 0;
    // The frame's descriptor and palette, its code size, and its blocks of codes up to an empty one, or the file's end.
    const std::optional<qsizetype> end = endOfBlocks(at + 10 + paletteBytes(in.byte(at + 9)) + 1);
    if (!end)
        return {};
    const bool isWhole = in.byte(*end) == 0;
    const QByteArrayView frame = QByteArrayView(data).sliced(at, std::min(*end + 1, in.size()) - at);
    // The file itself, where what is kept would be all of it as it is: its header, then at most one control block
    // that is kept as it was, its frame, and, if the frame is whole, the trailer, which ends the file.
    const bool isAsItIs = at == header + control.size() && in.view(header, control.size()) == control
                          && at + frame.size() + (isWhole ? 1 : 0) == in.size()
                          && (!isWhole || in.byte(*end + 1) == ';');
    QByteArray kept;
    if (isAsItIs) {
        kept = data;
    } else {
        // Copied once, into a copy of its full size: a frame may be most of the file's 8 MiB.
        kept.reserve(header + control.size() + frame.size() + 1);
        kept += in.view(0, header);
        kept += control;
        kept += frame;
        if (isWhole)
            kept += ';';
    }

    // Qt takes a screen of no width or height to be as large as the frame and where it lies.
    const auto side = [&](qsizetype screenAt, qsizetype frameAt) {
        const qint64 screen = in.littleEndian(screenAt, 2);
        return screen > 0 ? screen : in.littleEndian(frameAt, 2) + in.littleEndian(frameAt + 4, 2);
    };
    const qint64 width = side(6, at + 1);
    const qint64 height = side(8, at + 3);
    if (width <= 0 || height <= 0)
        return {};
    return FramedPicture{
        .format = PictureFormat::gif, .data = kept, .size = QSize(int(width), int(height)), .hasTransparency = isClear};
}

/// A BMP as it is: its header tells its size and bits per pixel. One stored from its top row down tells a height below
/// zero.
std::optional<FramedPicture> framedBmp(const Bytes& in, const QByteArray& data)
{
    const qint64 headerSize = in.littleEndian(14, 4);
    const bool isOld = headerSize == 12; // Of 16 bits a side, unsigned.
    const qint64 width = isOld ? in.littleEndian(18, 2) : static_cast<qint32>(in.littleEndian(18, 4));
    const qint64 height = isOld ? in.littleEndian(20, 2) : static_cast<qint32>(in.littleEndian(22, 4));
    const qint64 bitsPerPixel = in.littleEndian(isOld ? 24 : 28, 2);
    constexpr qint64 depths[] = {1, 4, 8, 16, 24, 32};
    if (width <= 0 || height == 0 || height == std::numeric_limits<qint32>::min()
        || std::ranges::find(depths, bitsPerPixel) == std::end(depths))
        return {};
    return FramedPicture{.format = PictureFormat::bmp,
                         .data = data,
                         .size = QSize(int(width), int(std::abs(height))),
                         .bitsPerPixel = int(bitsPerPixel)};
}

} // namespace

PictureFormat pictureFormat(const QByteArray& data)
{
    if (data.startsWith("\x89PNG\r\n\x1a\n"))
        return PictureFormat::png;
    if (data.startsWith("\xff\xd8"))
        return PictureFormat::jpeg;
    if (data.startsWith("GIF87a") || data.startsWith("GIF89a"))
        return PictureFormat::gif;
    if (data.startsWith("BM"))
        return PictureFormat::bmp;
    return PictureFormat::none;
}

std::optional<FramedPicture> framedPicture(const QByteArray& data, PictureFormat format, ThreadTime deadline)
{
    const Bytes in(data);
    switch (format) {
    case PictureFormat::png:
        return framedPng(in, data);
    case PictureFormat::gif:
        return framedGif(in, data, deadline);
    case PictureFormat::bmp:
        return framedBmp(in, data);
    case PictureFormat::jpeg:
    case PictureFormat::none:
        break;
    }
    return {};
}

} // namespace quorvex
