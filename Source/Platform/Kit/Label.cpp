/*
 * Paints the text itself, using QLabel just to hold the text, alignment and wrapping flag.
 * Measuring and painting go through the same `m_wrapped`, so the height asked for is that of the
 * lines drawn.
 */
#include "Platform/Kit/Label.h"

#include <QPainter>

namespace quorvex::kit {

Label::Label(const QString& text, TextStyle style, Color color)
    : m_style(style)
    , m_color(color)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setText(text);
}

Label* Label::centered()
{
    setAlignment(Qt::AlignHCenter);
    return this;
}

void Label::setColor(Color color)
{
    m_color = color;
    update();
}

int Label::heightForWidth(int width) const
{
    // With side margins of 10, a width of 200 measures the text at 180, as wide as
    // `contentsRect()` when painting.
    return m_wrapped.height(text(), m_style, width - contentsMargins().left() - contentsMargins().right());
}

void Label::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const Qt::Alignment horizontal = alignment() & Qt::AlignHorizontal_Mask;
    if (wordWrap())
        m_wrapped.draw(painter, contentsRect(), text(), m_style, color(m_color, this), horizontal);
    else
        drawLine(painter, contentsRect(), text(), m_style, color(m_color, this), horizontal);
}

} // namespace quorvex::kit
