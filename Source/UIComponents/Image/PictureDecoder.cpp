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

/// What Qt holds at most while it decodes a picture of `size`, that it scales as it reads to `scaledAsRead` if given:
/// a bitmap decoded whole and the copy that it scales; or the rows that it scales as it reads, and the bitmap of
/// `scaledAsRead` and a copy of it, to turn or cut it.
qint64 bytesHeld(const PictureDecoding& decoding, QSize size, std::optional<QSize> scaledAsRead)
{
    if (!scaledAsRead)
        return decoding.wholeBytes(qint64(size.width()) * size.height());
    const auto bitmap = [&](QSize of) { return qint64(of.width()) * of.height() * decoding.bytesPerPixel; };
    // Qt's rows of four bytes a pixel: the one read, a sum of those read and the one scaled; and the two of its
    // decoder.
    constexpr qint64 rowBytesPerPixel = 4 * 4 + 4 + 4 + 2 * 4;
    return decoding.heldBytes + rowBytesPerPixel * size.width() + 2 * bitmap(*scaledAsRead);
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
    std::optional<FramedPicture> framed = framedPicture(data);
    if (!framed)
        return {};
    // Qt's decoder of GIF decodes what a read gives before it reads again, and 4 KiB, what it asks for, may take it
    // 50 ms: so it is given a KiB at a time. The others need what they ask for.
    const bool takesPieces = framed->format == "gif";
    DeadlineDevice device(framed->data, deadline, takesPieces ? 1024 : framed->data.size());
    // Its format is chosen, so that no other decoder installed in the system is tried on it.
    QImageReader reader(&device, framed->format);
    reader.setAutoDetectImageFormat(false);
    reader.setAutoTransform(true);
    // From the header alone. A bitmap stored from its top row down tells a height below zero.
    const QSize header = reader.size();
    if (header.height() == std::numeric_limits<int>::min())
        return {};
    const QSize stored(header.width(), std::abs(header.height()));
    if (stored.isEmpty())
        return {};

    // A PNG of colour at 8 bits that is not interlaced is scaled as it is decoded, and holds little more than what it
    // comes to; others are decoded whole, and may have no more pixels than a limit.
    const std::optional<QSize> scaled = smallerToShow(stored, box.pixels, box.fit);
    const std::optional<QSize> scaledAsRead =
        framed->decoding.scaling == PictureDecoding::Scaling::whole ? std::nullopt : scaled;
    if ((!scaledAsRead && qint64(stored.width()) * stored.height() > maximumPicturePixels)
        || bytesHeld(framed->decoding, stored, scaledAsRead) > maximumDecodingBytes)
        return {};
    if (scaled)
        reader.setScaledSize(*scaled);
    QImage image = reader.read();
    if (device.hasExpired())
        return {};
    // A GIF's header tells the size of its first frame, which may be smaller than the screen that it is decoded on.
    if (const auto again = smallerToShow(image.size(), box.pixels, box.fit); again && !image.isNull())
        image = image.scaled(*again, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return cutToBox(image, box);
}

} // namespace quorvex
