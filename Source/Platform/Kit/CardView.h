#pragma once

#include "Platform/Kit/Button.h"
#include "Platform/Kit/Stack.h"

namespace quorvex::kit {

/// A card in the accent colour with a picture, a title, a text and a button.
class CardView : public Stack {
public:
    CardView(const Image& image, const QString& title, const QString& text, const QString& buttonTitle);

    [[nodiscard]] Button* button() const { return m_button; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Button* m_button;
};

} // namespace quorvex::kit
