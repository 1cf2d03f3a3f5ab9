#include "UIComponents/Image/PictureDecoder.h"

#include "Platform/System/ThreadTime.h"
#include "UIComponents/Image/JpegReader.h"
#include "UIComponents/Image/PictureFraming.h"

#include <QGuiApplication>
#include <QImageReader>

#include <algorithm>
#include <cstring>
#include <limits>

namespace quorvex {
namespace {

/// The bytes of a picture, which it gives no more of once its thread has run past the deadline: Qt's decoders read as
/// they decode, and stop at a failed read. The clock is read before each KiB is handed out, or each 64 reads of less.
/// It is no `QBuffer`, whose bytes a decoder may take whole without reading them.
class DeadlineDevice final : public QIODevice {
public:
    /// Each read gives at most `piece` bytes. A device that `isBuffered` fills Qt's buffer of it a piece at a time, for
    /// a decoder that reads a byte at a time.
    DeadlineDevice(const QByteArray& data, ThreadTime deadline, qint64 piece, bool isBuffered)
        : m_data(data)
        , m_deadline(deadline)
        , m_piece(piece)
    {
        open(isBuffered ? QIODevice::ReadOnly : QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

    [[nodiscard]] qint64 size() const override { return m_data.size(); }
    /// Where the next read of the device begins, which Qt's buffer may be ahead of.
    bool seek(qint64 at) override
    {
        if (!QIODevice::seek(at))
            return false;
        m_at = at;
        return true;
    }

protected:
    qint64 readData(char* data, qint64 maximumSize) override
    {
        const qint64 size = std::min({maximumSize, m_piece, m_data.size() - m_at});
        if (size <= 0)
            return 0;
        m_uncheckedBytes += size;
        if (++m_uncheckedReads >= 64 || m_uncheckedBytes >= std::min<qint64>(m_piece, 1024)) {
            m_uncheckedReads = 0;
            m_uncheckedBytes = 0;
            m_hasExpired = m_hasExpired || threadTime() > m_deadline;
        }
        if (m_hasExpired)
            return -1;
        std::memcpy(data, m_data.constData() + m_at, static_cast<size_t>(size));
        m_at += size;
        return size;
    }

    qint64 writeData(const char*, qint64) override { return -1; }

private:
    const QByteArray& m_data;
    ThreadTime m_deadline;
    qint64 m_piece;
    qint64 m_at = 0;
    bool m_hasExpired = false;
    int m_uncheckedReads = 0;
    qint64 m_uncheckedBytes = 0;
};

/// What a bitmap that Qt decodes whole and then scales smoothly costs, in bits per pixel, by the format that it decodes
/// into: the bitmap, and the copy that smooth scaling converts it to, but for RGB32 and RGBX64, which it scales as they
/// are (ARGB32 to premultiplied, RGBA64 and Grayscale16 to RGBA64 premultiplied, the others to RGB32, or to ARGB32
/// premultiplied with alpha); and, of a palette or grey, Qt holds as much again as the bitmap besides. Each is the most
/// measured and a margin: what decoding a picture of 2-10 million pixels for an avatar raised the peak of memory by,
/// less the bitmap shown, over its pixels (`HoldsNoMoreWhileItDecodesThanItReckons`), with Qt's own 0.2-0.9 MiB in it.
namespace wholeBitsPerPixel {
/// Mono, of a BMP of 1 bit: 33.9 measured, 2.1 more.
constexpr int mono = 36;
/// Mono, of a PNG of a palette or grey of 1 bit, with a tRNS or without: 33.2-35.4, 2.6 more.
constexpr int pngMono = 38;
/// Indexed8 or Grayscale8, of a BMP of 4 or 8 bits, 47.9-48.4, or of a PNG of a palette or grey of 2 to 8 bits, with a
/// tRNS or without, 46.9-49.5: 2.5 more.
constexpr int indexed = 52;
/// RGB32, of an RGB PNG, a GIF or a BMP of 24 bits: 30.7-32.1, 1.9 more.
constexpr int rgb = 34;
/// ARGB32, of an RGBA PNG, a GIF with a clear colour or a BMP of 32 bits: 63.5-64.8, 3.2 more.
constexpr int argb = 68;
/// RGBX64, of an RGB PNG at 16 bits: 60.8, 7.2 more.
constexpr int deepRgb = 68;
/// Grayscale16, of a PNG of grey at 16 bits: 96.2, 3.8 more.
constexpr int deepGrey = 100;
/// RGBA64, of an RGBA PNG at 16 bits, 128.5, of grey at 16 bits with a tRNS, 126.4-128.5, or of RGB at 16 bits with a
/// colour key, whose RGBX64 is turned into it in place, 124.6-129.3: 2.7 more.
constexpr int deepArgb = 132;
} // namespace wholeBitsPerPixel

/// How Qt decodes a picture, and so what it holds while it does.
struct Decoding {
    /// Of the bitmap decoded whole, as `wholeBitsPerPixel`.
    int wholeBitsPerPixel = 0;
    /// The two rows of a PNG's decoder, of 4 or 8 bytes a pixel.
    qint64 decoderRowBytes = 0;
    /// Whether Qt scales it as it reads its rows, if it is scaled at all, holding a few of them as wide as the picture.
    bool isScaledAsRead = false;
};

Decoding decodingOf(const FramedPicture& picture)
{
    namespace bits = wholeBitsPerPixel;
    switch (picture.format) {
    case PictureFormat::png: {
        const bool isDeep = picture.bitsPerChannel > 8;
        const int colourType = picture.colourType;
        const bool hasAlpha = colourType == 4 || colourType == 6 || (picture.hasTransparency && colourType != 3);
        const qint64 decoderRowBytes = 2 * qint64(picture.size.width()) * (isDeep ? 8 : 4);
        // Qt scales RGB, or grey with alpha, at 8 bits a channel as it reads its rows, unless they are interlaced.
        const bool isScaledAsRead = picture.bitsPerChannel == 8
                                    && (colourType == 2 || colourType == 4 || colourType == 6) && !picture.isInterlaced;
        // A palette, or grey up to 8 bits, into a byte a pixel, its tRNS in the colours; of 1 bit into a bit. Grey at
        // 16 bits into Grayscale16, or with a tRNS into RGBA64.
        if (colourType == 3 || (colourType == 0 && !isDeep))
            return {picture.bitsPerChannel == 1 ? bits::pngMono : bits::indexed, decoderRowBytes, isScaledAsRead};
        if (colourType == 0 && !hasAlpha)
            return {bits::deepGrey, decoderRowBytes, isScaledAsRead};
        return {isDeep ? (hasAlpha ? bits::deepArgb : bits::deepRgb) : (hasAlpha ? bits::argb : bits::rgb),
                decoderRowBytes, isScaledAsRead};
    }
    case PictureFormat::gif:
        // Onto its screen, with alpha if its frame has a clear colour.
        return {picture.hasTransparency ? bits::argb : bits::rgb};
    case PictureFormat::bmp:
        // A bit per pixel into as many, 4 or 8 into a byte, more into RGB32, with alpha at 16 or 32 bits if its masks
        // tell of it: which is taken to be so.
        switch (picture.bitsPerPixel) {
        case 1:
            return {bits::mono};
        case 4:
        case 8:
            return {bits::indexed};
        case 24:
            return {bits::rgb};
        default:
            return {bits::argb};
        }
    case PictureFormat::jpeg:
    case PictureFormat::none:
        break;
    }
    return {bits::deepArgb};
}

/// What Qt holds besides the bitmaps while it decodes and scales a picture, whatever its size: by measure 0.2-0.9 MiB.
constexpr qint64 qtOwnBytes = qint64(1) << 20;

/// The pixels of a bitmap of `size`.
qint64 area(QSize size)
{
    return qint64(size.width()) * size.height();
}

/// What Qt holds at most while it decodes `picture` and scales it to `scaled`, if it is scaled, and what cutting that
/// to `cut` copies: the bitmap decoded whole and the copy that it scales, or the rows that it scales as it reads (the
/// one read, of four bytes a pixel; a sum of those read, of four times that; and the one scaled); the two rows of a
/// PNG's decoder; the bitmap scaled, and a copy of it to cut it, or the copy cut from the bitmap decoded, at four bytes
/// a pixel, eight at 16 bits a channel; and Qt's own. A header may tell of more pixels than a count of bytes holds,
/// which is past any limit.
qint64 decodingBytes(const FramedPicture& picture, std::optional<QSize> scaled, std::optional<QSize> cut)
{
    const Decoding decoding = decodingOf(picture);
    const qint64 pixels = area(picture.size);
    constexpr qint64 most = std::numeric_limits<qint64>::max() / 256;
    if (pixels > most)
        return std::numeric_limits<qint64>::max();
    constexpr qint64 scaledRowBytesPerPixel = 4 + 4 * 4 + 4;
    const qint64 decoded = decoding.isScaledAsRead && scaled ? scaledRowBytesPerPixel * picture.size.width()
                                                             : pixels * decoding.wholeBitsPerPixel / 8;
    const qint64 shown =
        scaled ? 2 * 4 * area(*scaled) : (picture.bitsPerChannel > 8 ? 8 : 4) * area(cut.value_or(QSize()));
    return decoded + decoding.decoderRowBytes + shown + qtOwnBytes;
}

/// The size at which a picture of `size` is shown in `bounds`, if that is smaller: a side is at least a pixel.
std::optional<QSize> smallerToShow(QSize size, QSize bounds, PictureBox::Fit fit)
{
    const QSize fitted =
        size.scaled(bounds, fit == PictureBox::Fit::fill ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio)
            .expandedTo({1, 1});
    if (bounds.isEmpty() || fitted.width() > size.width() || fitted.height() > size.height() || fitted == size)
        return {};
    return fitted;
}

/// What a box that a bitmap of `shown` fills keeps of it, where that is not all of it, and so is copied.
std::optional<QSize> cutOf(QSize shown, const PictureBox& box)
{
    const QSize cut = box.pixels.scaled(shown, Qt::KeepAspectRatio);
    if (box.fit != PictureBox::Fit::fill || cut.isEmpty() || cut == shown)
        return std::nullopt;
    return cut;
}

/// `image`, with what overflows a box that it fills cut off evenly on both sides.
QImage cutToBox(const QImage& image, const PictureBox& box)
{
    const std::optional<QSize> cut = image.isNull() ? std::nullopt : cutOf(image.size(), box);
    if (!cut)
        return image;
    return image.copy({QPoint(image.width() - cut->width(), image.height() - cut->height()) / 2, *cut});
}

/// A JPEG, which libjpeg decodes at the nearest eighth of its size above its place, within the budget.
QImage decodedJpeg(const QByteArray& data, const PictureBox& box, ThreadTime deadline)
{
    JpegReader reader(data, deadline);
    const QSize stored = reader.size();
    if (stored.isEmpty())
        return {};
    const std::optional<QSize> scaled =
        smallerToShow(stored, reader.isTurned() ? box.pixels.transposed() : box.pixels, box.fit);
    // Cut to its box, a picture shown at its own size is copied beside the bitmap that libjpeg decoded, in its format;
    // one scaled or turned is cut from a copy no larger than those that the reader counts already.
    const qint64 cut = !scaled && !reader.isTurned() ? reader.bytesOfBitmap(cutOf(stored, box).value_or(QSize())) : 0;
    return reader.read(scaled, maximumDecodingBytes - cut);
}

/// `image`, of 16 bits a channel, with alpha, clear where its red, green and blue are those of `key` exactly, as libpng
/// makes a PNG of a colour key: so `Format_RGBA64`, as Qt decodes a PNG with alpha at 16 bits. Qt's RGBX64 is turned
/// into it in place.
QImage withColourKey(QImage image, QRgba64 key)
{
    image.convertTo(QImage::Format_RGBA64);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgba64*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (line[x].red() == key.red() && line[x].green() == key.green() && line[x].blue() == key.blue())
                line[x].setAlpha(0);
        }
    }
    return image;
}

/// A picture that Qt decodes, read from its framing and its header, ready to be decoded for a box, with what that will
/// cost.
class PreparedPicture {
public:
    PreparedPicture(const QByteArray& data, PictureFormat format, const PictureBox& box, ThreadTime deadline)
        : m_framed(framedPicture(data, format, deadline))
        , m_deadline(deadline)
    {
        if (!m_framed || threadTime() > deadline)
            return;
        // Qt's decoder of GIF decodes what a read gives before it reads again, and 4 KiB, what it asks for, may take
        // it 50 ms: so it is given half a KiB at a time. The others need what they ask for: a PNG's decoder no more
        // than a chunk of a KiB; a BMP's a row, or a byte at a time of RLE, which Qt's buffer then gives it, filled 16
        // KiB at a time. A byte of a BMP stands for 8 pixels at most, or a run of 255 of RLE.
        const bool isGif = format == PictureFormat::gif;
        const bool isBmp = format == PictureFormat::bmp;
        m_device.emplace(m_framed->data, deadline, isGif ? 512 : m_framed->data.size(), isBmp);
        // Its format is chosen, so that no other decoder installed in the system is tried on it.
        m_reader.emplace(&*m_device, isGif ? "gif" : isBmp ? "bmp" : "png");
        m_reader->setAutoDetectImageFormat(false);
        // Whether Qt reads its header, from that alone, and to the size that the framing read there: a BMP's header of
        // 12 bytes tells its sides in 16 bits, unsigned, as the framing reads them, and Qt's reader reads them signed,
        // so that it would read 25,536 rows of one of 40,000, from the top down, and stretch them to the size asked
        // for. A BMP from the top down tells a height below zero. Of a GIF, Qt tells the first frame's size, not its
        // screen's.
        const QSize header = m_reader->size();
        if (header.width() <= 0 || header.height() == 0 || header.height() == std::numeric_limits<int>::min())
            return;
        if (!isGif
            && (header.width() != m_framed->size.width() || std::abs(header.height()) != m_framed->size.height()))
            return;
        m_scaled = smallerToShow(m_framed->size, box.pixels, box.fit);
        m_bytes = decodingBytes(*m_framed, m_scaled, cutOf(m_scaled.value_or(m_framed->size), box));
    }

    /// What Qt is to hold while it decodes the picture, or nothing if it is no picture to decode.
    [[nodiscard]] std::optional<qint64> bytes() const { return m_bytes; }

    /// The picture decoded, at most at the size it is shown at, but not yet cut to its place: null if it was not
    /// decoded in time. One of a colour key is decoded whole without it, and scaled once the key is applied, as Qt's
    /// reader scales a bitmap that it decodes whole.
    [[nodiscard]] QImage read()
    {
        const std::optional<QRgba64> key = m_framed->colourKey;
        if (m_scaled && !key)
            m_reader->setScaledSize(*m_scaled);
        QImage image = m_reader->read();
        if (key && threadTime() <= m_deadline && image.size() == m_framed->size) {
            image = withColourKey(std::move(image), *key);
            if (m_scaled)
                image = image.scaled(*m_scaled, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
        // Qt scales the bitmap after its last read, so once more past the deadline is refused too. The framing told
        // the bitmap's size, and so Qt's reader scaled it to the size asked for: one of another size is broken.
        if (threadTime() > m_deadline || image.size() != m_scaled.value_or(m_framed->size))
            return {};
        return image;
    }

private:
    std::optional<FramedPicture> m_framed;
    ThreadTime m_deadline;
    std::optional<DeadlineDevice> m_device;
    std::optional<QImageReader> m_reader;
    std::optional<QSize> m_scaled;
    std::optional<qint64> m_bytes;
};

/// A PNG, GIF or BMP, which Qt's decoder of its format decodes within the budget that its framing and its place tell.
QImage decodedByQt(const QByteArray& data, PictureFormat format, const PictureBox& box, ThreadTime deadline)
{
    PreparedPicture picture(data, format, box, deadline);
    if (!picture.bytes() || *picture.bytes() > maximumDecodingBytes)
        return {};
    return picture.read();
}

} // namespace

PictureBox PictureBox::of(QSize points, Fit fit)
{
    return {points * qGuiApp->devicePixelRatio(), fit};
}

PictureBox PictureBox::ofAvatar(kit::AvatarView::Size size)
{
    const int side = static_cast<int>(size);
    return of({side, side});
}

QImage decodePicture(QByteArray data, const PictureBox& box)
{
    return decodePicture(std::move(data), box, threadTime() + decodingDeadline);
}

QImage decodePicture(QByteArray data, const PictureBox& box, ThreadTime deadline)
{
    switch (const PictureFormat format = pictureFormat(data)) {
    case PictureFormat::jpeg:
        return cutToBox(decodedJpeg(data, box, deadline), box);
    case PictureFormat::png:
    case PictureFormat::gif:
    case PictureFormat::bmp:
        return cutToBox(decodedByQt(data, format, box, deadline), box);
    case PictureFormat::none:
        break;
    }
    return {};
}

std::optional<qint64> reckonedDecodingBytes(const QByteArray& data, const PictureBox& box)
{
    const PictureFormat format = pictureFormat(data);
    if (format == PictureFormat::jpeg)
        return std::nullopt;
    return PreparedPicture(data, format, box, threadTime() + decodingDeadline).bytes();
}

} // namespace quorvex
