/*
 * Turns the roles of the look into values that widgets paint with. A colour is one of two shades,
 * chosen on each call from the widget's palette, so a repaint after a change of palette takes the
 * other shade. Fonts come from one table that the first call builds and all widgets share. The
 * painting helpers take colours that are already resolved, and leave the painter's pen, brush and
 * antialiasing changed for whatever is drawn next.
 */
#include "Platform/Kit/Theme.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QWidget>

#include <array>

namespace quorvex::kit {
namespace {

// Both are 0xAARRGGBB, with the alpha first: 0x73100d1c is 0x73 of 0xff, or about 45 % opaque.
struct Shades {
    QRgb light;
    QRgb dark;
};

// There is no `default`, so that a compiler can warn of a role without a case. A value outside the
// enum falls through to the last line and gives transparent black.
constexpr Shades shadesOf(Color role)
{
    switch (role) {
    case Color::background:
        return {0xffffffff, 0xff141318};
    case Color::card:
        return {0xffffffff, 0xff232229};
    case Color::backdrop:
        return {0x73100d1c, 0xa6000000};
    case Color::primary:
        return {0xff17151f, 0xfff5f4f8};
    case Color::secondary:
        return {0xff6b6878, 0xffa5a2b2};
    case Color::ghost:
        return {0xffa09dac, 0xff706d7d};
    case Color::separator:
        return {0xffdddbe4, 0xff393742};
    case Color::fill:
        return {0x0f2a2150, 0x14ffffff};
    case Color::accent:
        return {0xff6236e8, 0xff7450f2};
    case Color::tint:
        return {0xff6236e8, 0xffb09aff};
    case Color::fadeTint:
        return {0x1a6236e8, 0x2b9a7dff};
    case Color::inverse:
        return {0xffffffff, 0xffffffff};
    case Color::alert:
        return {0xffd42a3c, 0xffff7783};
    case Color::fadeAlert:
        return {0x17d42a3c, 0x24ff7783};
    case Color::success:
        return {0xff17a465, 0xff2fbf7f};
    case Color::toast:
        return {0xff24222d, 0xff393744};
    }
    return {};
}

QFont makeFont(int size, QFont::Weight weight, qreal tracking = 0)
{
    QFont font;
    // The application's own family is the fallback where Inter is not installed. It is read before
    // the list replaces it.
    font.setFamilies({QStringLiteral("Inter"), font.family()});
    font.setPixelSize(size);
    font.setWeight(weight);
    font.setLetterSpacing(QFont::AbsoluteSpacing, tracking);
    font.setHintingPreference(QFont::PreferVerticalHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

} // namespace

QColor color(Color role, const QWidget* widget)
{
    // The active group is read whatever the window's state, so that losing activation cannot
    // switch the shades. Lightness runs from 0 to 255: a window colour of 0xff141318 has 21, and
    // so counts as dark.
    const bool isDark = widget->palette().color(QPalette::Active, QPalette::Window).lightness() < 128;
    return QColor::fromRgba(isDark ? shadesOf(role).dark : shadesOf(role).light);
}

const QFont& font(TextStyle style)
{
    // In the order of TextStyle. Never destroyed: a font must not be released after the application.
    static const auto* const fonts = new std::array{
        makeFont(28, QFont::Bold, -0.5),     // title1
        makeFont(22, QFont::Bold, -0.3),     // title2
        makeFont(19, QFont::DemiBold, -0.2), // title3
        makeFont(17, QFont::DemiBold, -0.1), // headline
        makeFont(18, QFont::Normal),         // input
        makeFont(15, QFont::Normal),         // body
        makeFont(15, QFont::DemiBold),       // bodySemibold
        makeFont(13, QFont::Normal),         // caption1
        makeFont(11, QFont::DemiBold, 0.6),  // overline
    };
    // The enum's value is the index: `headline` is 3 and gets the fourth row, 17 pixels DemiBold.
    // A style without a row makes `at` throw.
    return fonts->at(static_cast<std::size_t>(style));
}

bool isShortScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen the answer is no; a height of exactly 600 is not short either.
    return screen && screen->size().height() < 600;
}

void fillRounded(QPainter& painter, const QRectF& rect, qreal radius, const QColor& color)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawRoundedRect(rect, radius, radius);
}

void strokeRounded(QPainter& painter, const QRectF& rect, qreal radius, const QColor& color, qreal width)
{
    // A pen is centred on its path, so the path moves in by half the width to keep the stroke
    // inside `rect`. With width 2 and radius 14 the path has radius 13, and the outer edge still
    // curves at 14, as a fill of the same rectangle does.
    const qreal inset = width / 2;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color, width));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(rect.adjusted(inset, inset, -inset, -inset), radius - inset, radius - inset);
}

bool showsFocus(const QWidget* widget)
{
    return widget->hasFocus() && widget->window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

} // namespace quorvex::kit
