/*
 * Draws bitmaps and named SVG drawings, fitted to a rectangle at the pixel density of the device.
 * `paint` works out the size and takes the pixels from a cache, which `render` fills. A bitmap
 * keeps its last scaled copy with it, while drawings share `QPixmapCache`. `image` loads a drawing
 * by name, and `paintRoundIcon` puts a picture, an icon or letters into a circle.
 */
#include "Platform/Kit/Image.h"

#include "Platform/Kit/Text.h"
#include "Platform/Kit/ZelvantaUILib.h"

#include <QFile>
#include <QHash>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

namespace quorvex::kit {
namespace {

// A `size` larger than `rect` sticks out evenly: 60 wide in 40 starts 10 to the left.
// `paintCutToCircle` uses this to crop.
QRect centredIn(const QRect& rect, QSize size)
{
    return {rect.topLeft() + QPoint(rect.width() - size.width(), rect.height() - size.height()) / 2, size};
}

void paintCutToCircle(QPainter& painter, const QRect& rect, const Image& picture)
{
    // A clip path would leave a jagged edge.
    const qreal ratio = painter.device()->devicePixelRatio();
    // Sized in device pixels: a circle of 44 points at ratio 2 is made with 88.
    QImage square(rect.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    square.fill(Qt::transparent);
    QImage disc = square;
    QPainter squarePainter(&square);
    // The picture covers the square and keeps its proportions: 200 by 100 becomes 176 by 88 for a
    // square of 88, and loses 44 on each side.
    const QSize filling = picture.size().scaled(square.size(), Qt::KeepAspectRatioByExpanding);
    picture.paint(squarePainter, centredIn(square.rect(), filling), {});
    squarePainter.end();

    QPainter discPainter(&disc);
    discPainter.setRenderHint(QPainter::Antialiasing);
    discPainter.setPen(Qt::NoPen);
    // The brush starts at the origin, as the disc's image does, so the picture isn't shifted.
    discPainter.setBrush(square);
    discPainter.drawEllipse(disc.rect());
    discPainter.end();
    painter.drawImage(rect, disc);
}

} // namespace

Image::Image(QImage bitmap)
    : m_bitmap(std::move(bitmap))
    , m_scaledBitmap(std::make_shared<QImage>())
{
}

QSize Image::size() const
{
    // In points: a bitmap 200 pixels wide with a ratio of 2 counts as 100.
    return m_drawing.isEmpty() ? m_bitmap.deviceIndependentSize().toSize() : m_drawingSize;
}

void Image::paint(QPainter& painter, const QRect& rect, const QColor& tint) const
{
    const QSize fitted = size().scaled(rect.size(), Qt::KeepAspectRatio);
    if (isNull() || fitted.isEmpty())
        return;
    const QSize pixels = fitted * painter.device()->devicePixelRatio();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (m_drawing.isEmpty())
        painter.drawImage(centredIn(rect, fitted), scaledBitmap(pixels));
    else
        painter.drawPixmap(centredIn(rect, fitted), renderedDrawing(pixels, tint));
}

/// Kept with the image: in the application's pixmap cache, every download would outlive its screen.
const QImage& Image::scaledBitmap(QSize pixels) const
{
    // Only one size is kept, so drawing the same image at two sizes by turns scales it anew each
    // time.
    if (m_scaledBitmap->size() != pixels)
        *m_scaledBitmap = render(pixels, {});
    return *m_scaledBitmap;
}

QPixmap Image::renderedDrawing(QSize pixels, const QColor& tint) const
{
    // The key holds all that changes the pixels. The alpha of the tint is left out, and `render`
    // drops it as well, since `name()` gives only red, green and blue.
    const QString key =
        QStringLiteral("quorvex/%1/%2x%3/%4").arg(m_name).arg(pixels.width()).arg(pixels.height()).arg(tint.rgb());
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap = QPixmap::fromImage(render(pixels, tint));
        QPixmapCache::insert(key, pixmap);
    }
    return pixmap;
}

QImage Image::toImage() const
{
    if (m_drawing.isEmpty())
        return m_bitmap;
    // A drawing of 24 points becomes 96 pixels, and the ratio set below makes it count as 24
    // again.
    constexpr int ratio = 4;
    QImage bitmap = render(m_drawingSize * ratio, Qt::black);
    bitmap.setDevicePixelRatio(ratio);
    return bitmap;
}

QImage Image::render(QSize pixels, const QColor& tint) const
{
    // The proportions are ignored here because `paint` has already fitted the size.
    if (m_drawing.isEmpty())
        return m_bitmap.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImage bitmap(pixels, QImage::Format_ARGB32_Premultiplied);
    bitmap.fill(Qt::transparent);
    QPainter painter(&bitmap);
    // The tint is written into a copy of the SVG text, so `m_drawing` can take another tint next
    // time. Parts that don't use `currentColor` keep their own colours.
    QSvgRenderer(QByteArray(m_drawing).replace("currentColor", tint.name().toLatin1())).render(&painter);
    return bitmap;
}

Image image(const QString& name)
{
    ZelvantaUILib::setup();
    // Each thread has its own table, so no lock is needed.
    static thread_local QHash<QString, Image> loaded;
    // An unknown name gets a null entry, and its file is tried again at the next call.
    Image& result = loaded[name];
    if (!result.isNull())
        return result; // Asked for each row of a long list.
    QFile file(QStringLiteral(":/quorvex/Images/%1.svg").arg(name));
    if (file.open(QIODevice::ReadOnly)) {
        result.m_name = name;
        result.m_drawing = file.readAll();
        result.m_drawingSize = QSvgRenderer(result.m_drawing).defaultSize();
    }
    return result;
}

void paintRoundIcon(QPainter& painter, const QRect& rect, const Image& icon, const QString& letters,
                    const QWidget* widget)
{
    // A full-colour picture fills the circle. A template is tinted instead and drawn smaller on a
    // pale disc: at 88 points, it gets a square of 48.
    if (!icon.isNull() && !icon.isTemplate())
        return paintCutToCircle(painter, rect, icon);

    const QColor tint = color(Color::tint, widget);
    fillRounded(painter, rect, rect.width() / 2.0, color(Color::fadeTint, widget));
    // The letters follow the circle's size: 44 points take the headline style and 88 the larger
    // title.
    if (icon.isNull())
        drawLine(painter, rect, letters, rect.width() > 56 ? TextStyle::title1 : TextStyle::headline, tint,
                 Qt::AlignHCenter);
    else
        icon.paint(painter, centredIn(rect, rect.size() * 0.55), tint);
}

} // namespace quorvex::kit
