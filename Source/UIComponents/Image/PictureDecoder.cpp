#include "UIComponents/Image/PictureDecoder.h"

#include "Platform/System/ThreadTime.h"
#include "UIComponents/Image/PictureFraming.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImageReader>

namespace quorvex {
namespace {

/// The bytes of a picture, which it gives no more of once its thread has run past the deadline: Qt's decoders read as
/// they decode, and stop at a failed read. The clock is read after each KiB, or each 64 reads of less.
class DeadlineBuffer final : public QBuffer {
public:
    /// Each read gives at most `piece` bytes.
    DeadlineBuffer(QByteArray* data, ThreadTime deadline, qint64 piece)
        : QBuffer(data)
        , m_deadline(deadline)
        , m_piece(piece)
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

    [[nodiscard]] bool hasExpired() const { return m_hasExpired; }

protected:
    qint64 readData(char* data, qint64 maximumSize) override
    {
        const qint64 size = std::min(maximumSize, m_piece);
        m_uncheckedBytes += size;
        if (++m_uncheckedReads >= 64 || m_uncheckedBytes >= 1024) {
            m_uncheckedReads = 0;
            m_uncheckedBytes = 0;
            m_hasExpired = m_hasExpired || threadTime() > m_deadline;
        }
        return m_hasExpired ? -1 : QBuffer::readData(data, size);
    }

private:
    ThreadTime m_deadline;
    qint64 m_piece;
    bool m_hasExpired = false;
    int m_uncheckedReads = 0;
    qint64 m_uncheckedBytes = 0;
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
    std::optional<FramedPicture> framed = framedPicture(data);
    if (!framed)
        return {};
    // Qt's decoders of GIF and JPEG decode what a read gives before they read again, and 4 KiB, what they ask for, may
    // take them 50 ms: so they are given a KiB at a time. The others need what they ask for.
    const bool takesPieces = framed->format == "gif" || framed->format == "jpeg";
    DeadlineBuffer buffer(&framed->data, deadline, takesPieces ? 1024 : framed->data.size());
    // Its format is chosen, so that no other decoder installed in the system is tried on it.
    QImageReader reader(&buffer, framed->format);
    reader.setAutoDetectImageFormat(false);
    reader.setAutoTransform(true);
    const QSize stored = reader.size(); // From the header alone.
    if (stored.isEmpty() || qint64(stored.width()) * stored.height() > maximumPicturePixels)
        return {};

    // The size at which a picture of `size` is shown in `bounds`, if that is smaller: a side is at least a pixel.
    const bool fills = box.fit == PictureBox::Fit::fill;
    const auto smaller = [&](QSize size, QSize bounds) -> std::optional<QSize> {
        const QSize fitted =
            size.scaled(bounds, fills ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio).expandedTo({1, 1});
        if (bounds.isEmpty() || fitted.width() > size.width() || fitted.height() > size.height() || fitted == size)
            return {};
        return fitted;
    };
    // The reader scales a picture before it turns it upright. A JPEG, and a PNG of colour at 8 bits that is not
    // interlaced, are scaled as they are decoded; others just after.
    const bool isTurned = reader.transformation().testFlag(QImageIOHandler::TransformationRotate90);
    if (const auto scaled = smaller(stored, isTurned ? box.pixels.transposed() : box.pixels))
        reader.setScaledSize(*scaled);
    QImage image = reader.read();
    if (buffer.hasExpired())
        return {};
    // A GIF's header tells the size of its first frame, which may be smaller than the screen that it is decoded on.
    if (const auto scaled = smaller(image.size(), box.pixels); scaled && !image.isNull())
        image = image.scaled(*scaled, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QSize cut = box.pixels.scaled(image.size(), Qt::KeepAspectRatio);
    if (!fills || cut.isEmpty() || cut == image.size())
        return image;
    return image.copy({QPoint(image.width() - cut.width(), image.height() - cut.height()) / 2, cut});
}

} // namespace quorvex
