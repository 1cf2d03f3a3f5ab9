/*
 * Paints the card by hand: the text at the top, the picture in the bottom left corner, and the
 * summary to the right of it. `heightForWidth` and `paintEvent` use the same paddings and text
 * style, so a change in one needs the same change in the other.
 */
#include "Platform/Kit/BannerView.h"

#include <QPainter>

namespace quorvex::kit {
namespace {

constexpr int bannerPadding = 20;

} // namespace

void BannerView::setTexts(const QString& text, const QString& summary, std::optional<QColor> textColor)
{
    m_text = text;
    m_summary = summary;
    m_textColor = textColor;
    setAccessibleName(text);
    setAccessibleDescription(summary);
    // Another text may need another height at the same width.
    updateGeometry();
    update();
}

void BannerView::setImage(Image image)
{
    m_image = std::move(image);
    update();
}

int BannerView::heightForWidth(int width) const
{
    // The picture stands on the bottom edge, so no padding is added beneath it.
    return bannerPadding + textHeight(m_text, TextStyle::body, width - 2 * bannerPadding) + Space::single
           + imageSize.height();
}

void BannerView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor ink = m_textColor.value_or(color(Color::inverse, this));
    fillRounded(painter, rect(), cardRadius, highlighted(color(Color::accent, this)));

    const QRect picture(QPoint(bannerPadding, height() - imageSize.height()), imageSize);
    const QRect inner = rect().adjusted(bannerPadding, bannerPadding, -bannerPadding, -bannerPadding);
    m_image.paint(painter, picture, ink);
    drawText(painter, {inner.topLeft(), QPoint(inner.right(), picture.top() - Space::single)}, m_text, TextStyle::body,
             ink);

    // The width is settled first, as the height of the wrapped summary depends on it. The summary
    // then grows upwards from the inner bottom edge.
    QRect summary(QPoint(picture.right() + Space::single, 0), inner.bottomRight());
    summary.setTop(inner.bottom() - textHeight(m_summary, TextStyle::bodySemibold, summary.width()));
    drawText(painter, summary, m_summary, TextStyle::bodySemibold, ink, Qt::AlignRight);
    if (showsFocus(this))
        strokeRounded(painter, rect().adjusted(3, 3, -3, -3), cardRadius - 3, color(Color::inverse, this));
}

} // namespace quorvex::kit
