#include "UIComponents/Image/ServiceLogoFactory.h"

#include "Platform/Kit/Image.h"
#include "Platform/Kit/Theme.h"

#include <QGuiApplication>
#include <QPainter>
#include <QtMath>

namespace quorvex {
namespace {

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
    constexpr QSize size(kit::Space::triple, kit::Space::triple);
    QList<QImage> circles;
    for (const QImage& image : images) {
        if (!image.isNull())
            circles.append(cutToCircle(image, size));
    }
    return mergeImages(circles, size, 0.7);
}

} // namespace quorvex
