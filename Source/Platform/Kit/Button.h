#pragma once

#include "Platform/Kit/Image.h"
#include "Platform/Kit/Text.h"

#include <QPushButton>

#include <functional>

namespace quorvex::kit {

/// What all buttons share: the press, reported from the event loop, and Enter while they have the focus.
class Pressable : public QPushButton {
public:
    Pressable();

    void onPress(std::function<void()> handler) { m_onPress = std::move(handler); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    [[nodiscard]] bool hitButton(const QPoint& position) const override { return rect().contains(position); }
    /// `fill` as it looks under the pointer or while pressed.
    [[nodiscard]] QColor highlighted(QColor fill) const;

private:
    std::function<void()> m_onPress;
};

enum class ButtonStyle {
    primary, ///< The screen's main button, which Enter presses.
    secondary,
    destructive,
    link,        ///< Text alone, centred.
    leadingLink, ///< Text alone, in line with the text and fields above it.
    inverse,     ///< On a card in the accent colour.
};

/// A button with a title, which is plain text and wraps.
class Button : public Wrapping<Pressable> {
public:
    explicit Button(const QString& title = {}, ButtonStyle style = ButtonStyle::primary);

    void setTitle(const QString& title);
    /// Shown in place of the title while the button is disabled, as for a countdown.
    void setDisabledTitle(const QString& title);
    /// The title that shows now.
    [[nodiscard]] QString title() const;

    [[nodiscard]] ButtonStyle buttonStyle() const { return m_style; }

    [[nodiscard]] int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    using QPushButton::setText;
    void showTitle();

    QString m_title;
    QString m_disabledTitle;
    ButtonStyle m_style;
};

/// A round button that shows an icon, and has a name for screen readers.
class IconButton : public Pressable {
public:
    IconButton(Image icon, const QString& name, Color color = Color::primary);

    void setImage(Image icon, const QString& name);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Image m_icon;
    Color m_color;
};

} // namespace quorvex::kit
