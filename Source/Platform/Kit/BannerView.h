#pragma once

#include "Platform/Kit/Button.h"

#include <optional>

namespace quorvex::kit {

/// A card in the accent colour that is one large button: a text, and under it a picture and a call to action.
class BannerView : public Wrapping<Pressable> {
public:
    /// The picture's place, in points. The picture is shown whole in it.
    static constexpr QSize imageSize{140, 100};

    void setTexts(const QString& text, const QString& summary, std::optional<QColor> textColor = {});
    void setImage(Image image);

    [[nodiscard]] int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
    QString m_summary;
    std::optional<QColor> m_textColor;
    Image m_image;
};

} // namespace quorvex::kit
