/*
 * Draws buttons by hand and leaves the press logic to `QPushButton`. `Pressable` passes each click
 * to the handler through `reportUserAction`, and `Button` and `IconButton` add their looks. What a
 * `Button` shows depends on whether it is enabled. Measuring, painting and the text handed to Qt
 * all take it from `title()`, so that they agree.
 */
#include "Platform/Kit/Button.h"

#include "Platform/Kit/UserAction.h"

#include <QKeyEvent>
#include <QPainter>

namespace quorvex::kit {
namespace {

struct ButtonLook {
    // Empty for the two links, which show no background at rest.
    std::optional<Color> fill;
    Color text;
    // The least height. A title that wraps can make the button taller.
    int height = 52;
    int padding = Space::double_;
};

ButtonLook lookOf(ButtonStyle style)
{
    switch (style) {
    case ButtonStyle::primary:
        return {Color::accent, Color::inverse};
    case ButtonStyle::secondary:
        return {Color::fadeTint, Color::tint};
    case ButtonStyle::destructive:
        return {Color::fadeAlert, Color::alert};
    case ButtonStyle::inverse:
        return {Color::inverse, Color::accent};
    case ButtonStyle::link:
        return {std::nullopt, Color::tint, 44, Space::single};
    case ButtonStyle::leadingLink:
        return {std::nullopt, Color::tint, 32, 0};
    }
    return {};
}

} // namespace

Pressable::Pressable()
{
    // A click leaves the keyboard in the field where the user is typing.
    setFocusPolicy(Qt::TabFocus);
    // In a `QDialog`, an auto-default button could be pressed by Enter typed in another widget.
    setAutoDefault(false);
    // Makes Qt repaint when the pointer enters or leaves, which `highlighted` depends on.
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    connect(this, &QPushButton::clicked, this, [this] { reportUserAction(this, [this] { callHandler(m_onPress); }); });
}

void Pressable::keyPressEvent(QKeyEvent* event)
{
    // Space keeps Qt's behaviour, a press that clicks on release. Enter clicks at once, and its
    // repeats while held down are swallowed. Any other key is ignored, so that it reaches the
    // parent.
    if (event->key() == Qt::Key_Space)
        QPushButton::keyPressEvent(event);
    else if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        event->ignore();
    else if (!event->isAutoRepeat())
        click();
}

QColor Pressable::highlighted(QColor fill) const
{
    if (!isEnabled() || (!isDown() && !underMouse()))
        return fill;
    // An opaque fill gets darker, and a translucent one gets denser: alpha 0 becomes 14 under the
    // pointer and 28 while pressed.
    if (fill.alpha() == 255)
        return fill.darker(isDown() ? 120 : 108);
    fill.setAlpha(fill.alpha() + (isDown() ? 28 : 14));
    return fill;
}

Button::Button(const QString& title, ButtonStyle style)
    : m_style(style)
{
    setTitle(title);
}

void Button::setTitle(const QString& title)
{
    m_title = title;
    showTitle();
}

void Button::setDisabledTitle(const QString& title)
{
    m_disabledTitle = title;
    showTitle();
}

QString Button::title() const
{
    return isEnabled() || m_disabledTitle.isEmpty() ? m_title : m_disabledTitle;
}

int Button::heightForWidth(int width) const
{
    const ButtonLook look = lookOf(m_style);
    // For a leading link, with a least height of 32 and no padding, a text 20 high gives 32 and
    // one 40 high gives 40.
    return std::max(look.height, textHeight(title(), TextStyle::bodySemibold, width - 2 * look.padding) + look.padding);
}

void Button::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const ButtonLook look = lookOf(m_style);
    const bool isLeading = m_style == ButtonStyle::leadingLink;
    const QColor ink = color(isEnabled() ? look.text : look.fill ? Color::ghost : Color::secondary, this);

    QColor fill = color(isEnabled() ? look.fill.value_or(Color::fadeTint) : Color::fill, this);
    // The colour stays and only its alpha goes, so a link is bare at rest and `highlighted` can
    // bring out a faint background.
    if (!look.fill)
        fill.setAlpha(0);
    // A leading link has no box to highlight, so its text takes the highlight instead.
    if (!isLeading)
        fillRounded(painter, rect(), controlRadius, highlighted(fill));
    drawText(painter, rect().adjusted(look.padding, 0, -look.padding, 0), title(), TextStyle::bodySemibold,
             isLeading ? highlighted(ink) : ink, isLeading ? Qt::AlignLeft : Qt::AlignHCenter);

    if (showsFocus(this) && isLeading)
        painter.fillRect(0, height() - 2, textWidth(title(), TextStyle::bodySemibold), 2, ink);
    else if (showsFocus(this))
        strokeRounded(painter, rect().adjusted(3, 3, -3, -3), controlRadius - 3, ink);
}

void Button::changeEvent(QEvent* event)
{
    Pressable::changeEvent(event);
    // The disabled title may come or go with this change.
    if (event->type() == QEvent::EnabledChange)
        showTitle();
}

void Button::showTitle()
{
    // Qt takes a single `&` for a shortcut mark, so `A & B` is passed as `A && B`. Painting uses
    // `title()` itself and never shows the doubled sign.
    setText(title().replace(u'&', "&&"));
}

IconButton::IconButton(Image icon, const QString& name, Color color)
    : m_color(color)
{
    setFixedSize(Space::fivefold, Space::fivefold);
    setImage(std::move(icon), name);
}

void IconButton::setImage(Image icon, const QString& name)
{
    m_icon = std::move(icon);
    setAccessibleName(name);
    update();
}

void IconButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const qreal radius = width() / 2.0;
    // At rest the button has no background; the disc appears under the pointer or while pressed.
    if (isEnabled() && (underMouse() || isDown()))
        fillRounded(painter, rect(), radius, color(Color::fill, this));
    if (showsFocus(this))
        strokeRounded(painter, rect(), radius, color(Color::tint, this));
    constexpr int inset = Space::single;
    m_icon.paint(painter, rect().adjusted(inset, inset, -inset, -inset),
                 color(isEnabled() ? m_color : Color::ghost, this));
}

} // namespace quorvex::kit
