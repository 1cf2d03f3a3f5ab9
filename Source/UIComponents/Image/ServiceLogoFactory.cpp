#include "UIComponents/Image/ServiceLogoFactory.h"

#include "Platform/Kit/Image.h"
#include "Platform/Kit/Theme.h"

#include <QGuiApplication>
#include <QPainter>
#include <QtMath>

#include <algorithm>

namespace quorvex {
namespace {

constexpr int logoSide = kit::Space::triple;
/// How far each logo lies to the right of the one before, in widths of a logo.
constexpr qreal logoStep = 0.7;

QImage transparentCanvas(QSizeF points)
{
    const qreal ratio = qGuiApp->devicePixelRatio();
    QImage canvas(qCeil(points.width() * ratio), qCeil(points.height() * ratio), QImage::Format_ARGB32_Premultiplied);
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(Qt::transparent);
    return canvas;
}

QImage cutToCircle(const QImage& image, QSize size)
{
    QImage circle = transparentCanvas(size);
    QPainter painter(&circle);
    kit::paintRoundIcon(painter, QRect({}, size), image, {}, nullptr);
    return circle;
}

} // namespace

QImage mergeImages(const QList<QImage>& images, QSize size, qreal density)
{
    if (images.isEmpty())
        return {};
    const auto leftOf = [&](qsizetype index) { return static_cast<qreal>(index) * size.width() * density; };
    QImage row = transparentCanvas(QSizeF(leftOf(images.size() - 1) + size.width(), size.height()));
    const qreal ratio = row.devicePixelRatio();
    QPainter painter(&row);
    for (qsizetype i = images.size() - 1; i >= 0; --i) {
        QImage scaled = images[i].scaled(size * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        scaled.setDevicePixelRatio(ratio);
        // On whole pixels, so that nothing is blurred.
        painter.drawImage(QPointF(qRound(leftOf(i) * ratio) / ratio, 0), scaled);
    }
    return row;
}

QImage ServiceLogoFactory::makeServiceLogo(const QList<QImage>& images)
{
    constexpr QSize size(logoSide, logoSide);
    QList<QImage> circles;
    for (const QImage& image : images) {
        if (!image.isNull())
            circles.append(cutToCircle(image, size));
    }
    return mergeImages(circles, size, logoStep);
}

int ServiceLogoFactory::logosThatFit(QSizeF room)
{
    if (room.isEmpty())
        return 1;
    // A room lower than a logo has the whole row drawn as low as itself.
    const qreal side = std::min<qreal>(logoSide, room.height());
    return std::max(1, qFloor((room.width() - side) / (side * logoStep)) + 1);
}

} // namespace quorvex
