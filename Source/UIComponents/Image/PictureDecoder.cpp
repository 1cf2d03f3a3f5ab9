#include "UIComponents/Image/PictureDecoder.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImageReader>

namespace quorvex {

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
    // Bitmaps only: a drawing could pull in local files.
    static const QByteArrayList formats{"png", "jpeg", "gif", "webp", "bmp", "ico", "tiff"};
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    const QSize stored = reader.size(); // From the header alone.
    if (!formats.contains(reader.format()) || stored.isEmpty()
        || qint64(stored.width()) * stored.height() > maximumPicturePixels)
        return {};

    // The reader scales a picture before it turns it upright.
    const bool isTurned = reader.transformation().testFlag(QImageIOHandler::TransformationRotate90);
    const QSize shown = isTurned ? box.pixels.transposed() : box.pixels;
    const bool fills = box.fit == PictureBox::Fit::fill;
    const QSize scaled = stored.scaled(shown, fills ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio);
    // PNG and JPEG are scaled as they are decoded, and other formats just after.
    if (!scaled.isEmpty() && scaled.width() < stored.width())
        reader.setScaledSize(scaled);
    const QImage image = reader.read();
    const QSize cut = box.pixels.scaled(image.size(), Qt::KeepAspectRatio);
    if (!fills || cut.isEmpty() || cut == image.size())
        return image;
    return image.copy({QPoint(image.width() - cut.width(), image.height() - cut.height()) / 2, cut});
}

} // namespace quorvex
