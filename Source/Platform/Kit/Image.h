#pragma once

#include <QImage>
#include <QString>

#include <memory>

class QPainter;

namespace quorvex::kit {

/// A picture: a bitmap, or one of the library's drawings, which are sharp at any scale. A drawing in `currentColor` is
/// a template, and takes the tint of the control that shows it.
class Image {
public:
    Image() = default;
    Image(QImage bitmap);

    [[nodiscard]] bool isNull() const { return m_bitmap.isNull() && m_drawing.isEmpty(); }
    [[nodiscard]] bool isTemplate() const { return m_drawing.contains("currentColor"); }
    /// In points.
    [[nodiscard]] QSize size() const;

    /// Draws it as large as fits, in the middle of `rect`.
    void paint(QPainter& painter, const QRect& rect, const QColor& tint) const;
    /// For interfaces that take a bitmap; a drawing has enough pixels for any screen.
    [[nodiscard]] QImage toImage() const;

private:
    friend Image image(const QString& name);
    [[nodiscard]] QImage render(QSize pixels, const QColor& tint) const;
    [[nodiscard]] const QImage& scaledBitmap(QSize pixels) const;
    [[nodiscard]] QPixmap renderedDrawing(QSize pixels, const QColor& tint) const;

    QImage m_bitmap;
    std::shared_ptr<QImage> m_scaledBitmap; ///< As last painted; shared by copies.
    QString m_name;
    QByteArray m_drawing;
    QSize m_drawingSize;
};

/// The drawing Resources/Images/<name>.svg; a null image if there is none.
[[nodiscard]] Image image(const QString& name);

/// Draws an avatar or a row's icon: a picture cut to a circle, or a template or `letters` on a tinted disc.
void paintRoundIcon(QPainter& painter, const QRect& rect, const Image& icon, const QString& letters,
                    const QWidget* widget);

} // namespace quorvex::kit
