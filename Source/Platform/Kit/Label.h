#pragma once

#include "Platform/Kit/Text.h"

#include <QLabel>

namespace quorvex::kit {

/// Plain text in a named style. It wraps, whatever it holds, and takes no height while it is empty. Of a text too long
/// to read it shows the beginning.
class Label : public Wrapping<QLabel> {
public:
    explicit Label(const QString& text = {}, TextStyle style = TextStyle::body, Color color = Color::primary);

    Label* centered();
    void setColor(Color color);

    [[nodiscard]] int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TextStyle m_style;
    Color m_color;
    mutable WrappedText m_wrapped;
};

} // namespace quorvex::kit
