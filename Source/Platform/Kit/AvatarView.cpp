/*
 * Keeps a picture and letters, and leaves the choice to `paintRoundIcon`, which draws the letters
 * only if the picture is null.
 */
#include "Platform/Kit/AvatarView.h"

#include <QPainter>

namespace quorvex::kit {

AvatarView::AvatarView(Size size)
{
    setFixedSize(static_cast<int>(size), static_cast<int>(size));
}

void AvatarView::setImage(Image image)
{
    m_image = std::move(image);
    update();
}

void AvatarView::setPlaceholderText(const QString& text)
{
    m_placeholderText = text;
    // With a picture still set, the letters would not show.
    setImage({});
}

void AvatarView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintRoundIcon(painter, rect(), m_image, m_placeholderText, this);
}

} // namespace quorvex::kit
