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
/// they decode, and stop at a failed read. The clock is read after each KiB, or each 64 reads of less. It is no
/// `QBuffer`, whose bytes a decoder may take whole without reading them.
class DeadlineDevice final : public QIODevice {
public:
    /// Each read gives at most `piece` bytes.
    DeadlineDevice(const QByteArray& data, ThreadTime deadline, qint64 piece)
        : m_data(data)
        , m_deadline(deadline)
        , m_piece(piece)
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

    [[nodiscard]] bool hasExpired() const { return m_hasExpired; }
    [[nodiscard]] qint64 size() const override { return m_data.size(); }

protected:
    qint64 readData(char* data, qint64 maximumSize) override
    {
        const qint64 at = pos();
        const qint64 size = std::min({maximumSize, m_piece, m_data.size() - at});
        if (size <= 0)
            return 0;
        m_uncheckedBytes += size;
        if (++m_uncheckedReads >= 64 || m_uncheckedBytes >= 1024) {
            m_uncheckedReads = 0;
            m_uncheckedBytes = 0;
            m_hasExpired = m_hasExpired || threadTime() > m_deadline;
        }
        if (m_hasExpired)
            return -1;
        std::memcpy(data, m_data.constData() + at, static_cast<size_t>(size));
        return size;
    }

    qint64 writeData(const char*, qint64) override { return -1; }

private:
    const QByteArray& m_data;
    ThreadTime m_deadline;
    qint64 m_piece;
    bool m_hasExpired = false;
    int m_uncheckedReads = 0;
    qint64 m_uncheckedBytes = 0;
};

/// What Qt holds at most while it decodes a picture of `size` to show it at `scaled`, if it is scaled, which it does as
/// it reads if `scaledAsRead` is given: a bitmap decoded whole, the copy that it scales, and the bitmap scaled and a
/// copy of it, to cut it; or the rows that it scales as it reads, and the bitmap of `scaledAsRead` and a copy of it, to
/// cut it, at four bytes a pixel, as only a PNG of 8 bits a channel is scaled so.
qint64 bytesHeld(const PictureDecoding& decoding, QSize size, std::optional<QSize> scaled,
                 std::optional<QSize> scaledAsRead)
{
    const auto area = [](QSize of) { return qint64(of.width()) * of.height(); };
    if (!scaledAsRead)
        return decoding.wholeBytes(area(size)) + 2 * 4 * area(scaled.value_or(QSize()));
    // Qt's rows of four bytes a pixel: the one read, a sum of those read and the one scaled; and the two of its
    // decoder.
    constexpr qint64 rowBytesPerPixel = 4 * 4 + 4 + 4 + 2 * 4;
    return decoding.heldBytes + rowBytesPerPixel * size.width() + 2 * 4 * area(*scaledAsRead);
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

/// `image`, with what overflows a box that it fills cut off evenly on both sides.
QImage cutToBox(const QImage& image, const PictureBox& box)
{
    const QSize cut = box.pixels.scaled(image.size(), Qt::KeepAspectRatio);
    if (box.fit != PictureBox::Fit::fill || image.isNull() || cut.isEmpty() || cut == image.size())
        return image;
    return image.copy({QPoint(image.width() - cut.width(), image.height() - cut.height()) / 2, cut});
}

/// A JPEG, which the library of JPEG decodes at the eighth of its size that it is asked for, within the budget.
QImage decodedJpeg(const QByteArray& data, const PictureBox& box, ThreadTime deadline)
{
    JpegReader reader(data, deadline);
    const QSize stored = reader.size();
    if (stored.isEmpty())
        return {};
    return reader.read(smallerToShow(stored, reader.isTurned() ? box.pixels.transposed() : box.pixels, box.fit),
                       maximumDecodingBytes);
}

/// A picture that Qt decodes, read from its framing and its header, ready to be decoded for a box, with what that will
/// cost.
class PreparedPicture {
public:
    PreparedPicture(const QByteArray& data, const PictureBox& box, ThreadTime deadline)
        : m_framed(framedPicture(data))
    {
        if (!m_framed)
            return;
        // Qt's decoder of GIF decodes what a read gives before it reads again, and 4 KiB, what it asks for, may take
        // it 50 ms: so it is given a KiB at a time. The others need what they ask for; a PNG's image data comes in
        // chunks of a KiB.
        const bool takesPieces = m_framed->format == "gif";
        m_device.emplace(m_framed->data, deadline, takesPieces ? 1024 : m_framed->data.size());
        // Its format is chosen, so that no other decoder installed in the system is tried on it.
        m_reader.emplace(&*m_device, m_framed->format);
        m_reader->setAutoDetectImageFormat(false);
        // Whether Qt reads its header, from that alone. A bitmap stored from its top row down tells a height below
        // zero.
        const QSize header = m_reader->size();
        if (header.width() <= 0 || header.height() == 0 || header.height() == std::numeric_limits<int>::min())
            return;
        // A PNG of colour at 8 bits that is not interlaced is scaled as it is decoded, and holds little more than what
        // it comes to; others are decoded whole, and then scaled.
        const QSize stored = m_framed->size;
        m_scaled = smallerToShow(stored, box.pixels, box.fit);
        const std::optional<QSize> scaledAsRead =
            m_framed->decoding.scaling == PictureDecoding::Scaling::whole ? std::nullopt : m_scaled;
        m_bytes = bytesHeld(m_framed->decoding, stored, m_scaled, scaledAsRead);
    }

    /// What Qt is to hold while it decodes the picture, or nothing if it is no picture to decode.
    [[nodiscard]] std::optional<qint64> bytes() const { return m_bytes; }

    /// The picture decoded, at most at the size it is shown at, but not yet cut to its place: null if it was not
    /// decoded in time.
    [[nodiscard]] QImage read()
    {
        if (m_scaled)
            m_reader->setScaledSize(*m_scaled);
        QImage image = m_reader->read();
        return m_device->hasExpired() ? QImage() : image;
    }

private:
    std::optional<FramedPicture> m_framed;
    std::optional<DeadlineDevice> m_device;
    std::optional<QImageReader> m_reader;
    std::optional<QSize> m_scaled;
    std::optional<qint64> m_bytes;
};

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
    const ThreadTime deadline = threadTime() + decodingDeadline;
    if (data.startsWith("\xff\xd8"))
        return cutToBox(decodedJpeg(data, box, deadline), box);
    PreparedPicture picture(data, box, deadline);
    if (!picture.bytes() || *picture.bytes() > maximumDecodingBytes)
        return {};
    QImage image = picture.read();
    // Should Qt's bitmap be larger than the framing tells, it is scaled again, never shown larger than its place.
    if (const auto again = smallerToShow(image.size(), box.pixels, box.fit); again && !image.isNull())
        image = image.scaled(*again, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return cutToBox(image, box);
}

std::optional<qint64> reckonedDecodingBytes(const QByteArray& data, const PictureBox& box)
{
    if (data.startsWith("\xff\xd8"))
        return std::nullopt;
    return PreparedPicture(data, box, threadTime() + decodingDeadline).bytes();
}

} // namespace quorvex
