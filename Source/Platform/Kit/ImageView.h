#pragma once

#include "Platform/Kit/Image.h"
#include "Platform/Kit/Theme.h"

#include <QWidget>

namespace quorvex::kit {

/// Shows an image at its own size, or at a given one.
class ImageView : public QWidget {
public:
    explicit ImageView(Image image = {}, Color tint = Color::tint);

    /// Also takes the image's size; call `setFixedSize` afterwards for another.
    void setImage(Image image);
    void setTint(Color tint);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Image m_image;
    Color m_tint;
};

} // namespace quorvex::kit
