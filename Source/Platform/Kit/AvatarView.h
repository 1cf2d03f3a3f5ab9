#pragma once

#include "Platform/Kit/Image.h"

#include <QWidget>

namespace quorvex::kit {

/// A user's round picture, or letters in its place. It begins with a neutral figure.
class AvatarView : public QWidget {
public:
    enum class Size { small = 44, large = 88 };

    explicit AvatarView(Size size = Size::large);

    void setImage(Image image);
    /// Shown in place of the picture.
    void setPlaceholderText(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Image m_image = image(QStringLiteral("ic_avatar_xl"));
    QString m_placeholderText;
};

} // namespace quorvex::kit
