/*
 * Setting an image also fixes the widget to that image's size, while painting fills whatever size
 * it has by then and resolves the tint anew.
 */
#include "Platform/Kit/ImageView.h"

#include <QPainter>

namespace quorvex::kit {

ImageView::ImageView(Image image, Color tint)
    : m_tint(tint)
{
    setImage(std::move(image));
}

void ImageView::setImage(Image image)
{
    m_image = std::move(image);
    setFixedSize(m_image.size());
    update();
}

void ImageView::setTint(Color tint)
{
    m_tint = tint;
    update();
}

void ImageView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    m_image.paint(painter, rect(), color(m_tint, this));
}

} // namespace quorvex::kit
