/*
 * Measures and draws text through one routine, layOutText, so that a measured height agrees with
 * what is painted. Long text is cut by shownPart before it is laid out. The free functions lay out
 * anew on each call, WrappedText keeps its results until the text or style changes, and TextExtent
 * only estimates from counts.
 */
#include "Platform/Kit/Text.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QtMath>

#include <atomic>
#include <map>

namespace quorvex::kit {
namespace {

std::atomic<qint64> layoutCount = 0;

/// Breaks `text` into the lines of `layout`, and returns their height.
int layOutText(QTextLayout& layout, const QString& text, TextStyle style, int width, Qt::Alignment alignment)
{
    if (text.isEmpty())
        return 0;
    ++layoutCount;
    QTextOption option(alignment);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // Within one QTextLayout a newline does not end a line, but a line separator does.
    layout.setText(shownPart(text).replace(u'\n', QChar::LineSeparator));
    layout.setFont(font(style));
    layout.setTextOption(option);

    const int step = lineHeight(style);
    int height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // Each line takes the style's step, whatever height the font reports, and is centred in
        // it: a line of 17 in a step of 20 is moved down by 2.
        line.setPosition({0, height + std::round((step - line.height()) / 2)});
        height += step;
    }
    layout.endLayout();
    return height;
}

void drawLaidOut(QPainter& painter, const QTextLayout& layout, int height, const QRect& rect, const QColor& color)
{
    painter.setPen(color);
    // Text higher than `rect` sticks out equally above and below.
    layout.draw(&painter, QPoint(rect.left(), rect.top() + (rect.height() - height) / 2));
}

} // namespace

QString shownPart(const QString& text, qsizetype most)
{
    if (text.size() <= most)
        return text;
    // Whether a character ends at the cut depends only on what comes before it and the code point after, which may
    // take two units.
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme,
                                   QStringView(text).first(std::min(text.size(), most + 2)));
    characters.setPosition(most);
    // If the cut at 2000 falls between the two halves of a surrogate pair, the text ends at 1999.
    // The closing "…" comes on top of `most`.
    if (!characters.isAtBoundary())
        characters.toPreviousBoundary();
    return text.first(std::max<qsizetype>(characters.position(), 0)) + u'…';
}

int textHeight(const QString& text, TextStyle style, int width)
{
    QTextLayout layout;
    return layOutText(layout, text, style, width, Qt::AlignLeft);
}

int estimatedTextHeight(const QString& text, TextStyle style, int width)
{
    return TextExtent(text).estimatedHeight(style, width);
}

TextExtent::TextExtent(const QString& text)
    : characters(std::min(text.size(), mostShownCharacters))
    , breaks(QStringView(text).first(characters).count(u'\n'))
{
}

int TextExtent::estimatedHeight(TextStyle style, int width) const
{
    if (characters == 0)
        return 0;
    // Asked of each row of a long list: the font's metrics are looked up once for each style.
    static std::map<TextStyle, qreal> averageWidths;
    auto averageWidth = averageWidths.find(style);
    if (averageWidth == averageWidths.end())
        averageWidth = averageWidths.emplace(style, QFontMetricsF(font(style)).averageCharWidth()).first;
    // With 100 characters, 2 of them breaks, an average width of 7 and a width of 200, 98 * 7 /
    // 200 gives 3 wrapped lines; with the 2 breaks and the first line that makes 6.
    const auto wrapped = static_cast<qsizetype>(qreal(characters - breaks) * averageWidth->second / std::max(width, 1));
    return static_cast<int>(breaks + 1 + wrapped) * lineHeight(style);
}

int textWidth(const QString& text, TextStyle style)
{
    // Rounded up with a pixel to spare, so that a box of this width does not cut the text for a
    // fraction: 12.3 becomes 14.
    return qCeil(QFontMetricsF(font(style)).horizontalAdvance(shownPart(text))) + 1;
}

int lineHeight(TextStyle style)
{
    return font(style).pixelSize() + (style == TextStyle::body || style == TextStyle::bodySemibold ? 7 : 6);
}

qint64 layoutsMade()
{
    return layoutCount;
}

void drawText(QPainter& painter, const QRect& rect, const QString& text, TextStyle style, const QColor& color,
              Qt::Alignment alignment)
{
    QTextLayout layout;
    drawLaidOut(painter, layout, layOutText(layout, text, style, rect.width(), alignment), rect, color);
}

void drawLine(QPainter& painter, const QRect& rect, const QString& text, TextStyle style, const QColor& color,
              Qt::Alignment alignment)
{
    painter.setFont(font(style));
    painter.setPen(color);
    painter.drawText(rect, static_cast<int>(alignment | Qt::AlignVCenter | Qt::TextSingleLine),
                     QFontMetricsF(font(style)).elidedText(shownPart(text), Qt::ElideRight, rect.width()));
}

// These are defined here because the header only declares QTextLayout, and unique_ptr needs the
// whole type to delete it.
WrappedText::WrappedText() = default;
WrappedText::WrappedText(WrappedText&&) noexcept = default;
WrappedText& WrappedText::operator=(WrappedText&&) noexcept = default;
WrappedText::~WrappedText() = default;

int WrappedText::height(const QString& text, TextStyle style, int width)
{
    keep(text, style);
    // A known height needs no layout at all. An unknown one is measured at the last alignment, so
    // the kept layout stays if its width fits as well.
    return m_heights.at(width, [this](int wanted) { return layOut(wanted, m_alignment); });
}

void WrappedText::draw(QPainter& painter, const QRect& rect, const QString& text, TextStyle style, const QColor& color,
                       Qt::Alignment alignment)
{
    keep(text, style);
    drawLaidOut(painter, *m_layout, layOut(rect.width(), alignment), rect, color);
}

void WrappedText::keep(const QString& text, TextStyle style)
{
    if (text == m_text && style == m_style)
        return;
    m_text = text;
    m_style = style;
    // Both must go: layOut compares only width and alignment, and would otherwise keep the layout
    // of the old text.
    m_heights.clear();
    m_layout.reset();
}

int WrappedText::layOut(int width, Qt::Alignment alignment)
{
    // One layout is kept, for the latest width, while m_heights remembers several widths.
    if (!m_layout || m_layoutWidth != width || m_alignment != alignment) {
        m_layout = std::make_unique<QTextLayout>();
        m_layoutHeight = layOutText(*m_layout, m_text, m_style, width, alignment);
        m_layoutWidth = width;
        m_alignment = alignment;
    }
    return m_layoutHeight;
}

} // namespace quorvex::kit
