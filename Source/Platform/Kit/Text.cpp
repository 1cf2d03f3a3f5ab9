#include "Platform/Kit/Text.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <QtMath>

namespace quorvex::kit {
namespace {

/// Breaks `text` into the lines of `layout`, and returns their height.
int layOutText(QTextLayout& layout, QString text, TextStyle style, int width, Qt::Alignment alignment)
{
    if (text.isEmpty())
        return 0;
    QTextOption option(alignment);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setText(text.replace(u'\n', QChar::LineSeparator));
    layout.setFont(font(style));
    layout.setTextOption(option);

    const int step = lineHeight(style);
    int height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition({0, height + std::round((step - line.height()) / 2)});
        height += step;
    }
    layout.endLayout();
    return height;
}

} // namespace

int textHeight(const QString& text, TextStyle style, int width)
{
    QTextLayout layout;
    return layOutText(layout, text, style, width, Qt::AlignLeft);
}

int textWidth(const QString& text, TextStyle style)
{
    return qCeil(QFontMetricsF(font(style)).horizontalAdvance(text)) + 1;
}

int lineHeight(TextStyle style)
{
    return font(style).pixelSize() + (style == TextStyle::body || style == TextStyle::bodySemibold ? 7 : 6);
}

void drawText(QPainter& painter, const QRect& rect, const QString& text, TextStyle style, const QColor& color,
              Qt::Alignment alignment)
{
    QTextLayout layout;
    const int height = layOutText(layout, text, style, rect.width(), alignment);
    painter.setPen(color);
    layout.draw(&painter, QPoint(rect.left(), rect.top() + (rect.height() - height) / 2));
}

void drawLine(QPainter& painter, const QRect& rect, const QString& text, TextStyle style, const QColor& color,
              Qt::Alignment alignment)
{
    painter.setFont(font(style));
    painter.setPen(color);
    painter.drawText(rect, static_cast<int>(alignment | Qt::AlignVCenter | Qt::TextSingleLine),
                     QFontMetricsF(font(style)).elidedText(text, Qt::ElideRight, rect.width()));
}

} // namespace quorvex::kit
