#pragma once

// Measuring and drawing plain text in the theme's styles.

#include "Platform/Kit/Theme.h"

#include <QRect>
#include <QSizePolicy>
#include <QString>

namespace quorvex::kit {

/// The height of `text` wrapped to `width`; 0 for no text. A word that is too long for a line is broken.
[[nodiscard]] int textHeight(const QString& text, TextStyle style, int width);
[[nodiscard]] int textWidth(const QString& text, TextStyle style);
[[nodiscard]] int lineHeight(TextStyle style);

/// Draws `text` wrapped, and centred vertically in `rect`.
void drawText(QPainter& painter, const QRect& rect, const QString& text, TextStyle style, const QColor& color,
              Qt::Alignment alignment = Qt::AlignLeft);
/// Draws `text` on one line, shortened if need be.
void drawLine(QPainter& painter, const QRect& rect, const QString& text, TextStyle style, const QColor& color,
              Qt::Alignment alignment = Qt::AlignLeft);

/// A widget that takes the width it is given, and whose height follows from `heightForWidth`.
template <class Base>
class Wrapping : public Base {
public:
    Wrapping()
    {
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        this->setSizePolicy(policy);
    }

    [[nodiscard]] QSize sizeHint() const override
    {
        constexpr int usualWidth = sheetWidth - 2 * Space::margin;
        return {usualWidth, this->heightForWidth(usualWidth)};
    }
    [[nodiscard]] QSize minimumSizeHint() const override { return {0, 0}; }
};

} // namespace quorvex::kit
