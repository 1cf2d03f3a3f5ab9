#pragma once

// Colours, type and spacing: the whole look in one place.

#include <QColor>
#include <QFont>

class QPainter;
class QRectF;
class QWidget;

namespace quorvex::kit {

enum class Color {
    background,
    card,      ///< The background of alerts and bottom sheets.
    backdrop,  ///< Dims what lies under a card.
    primary,   ///< Text.
    secondary, ///< Text of less weight.
    ghost,     ///< Placeholders, and what is disabled.
    separator,
    fill,     ///< A faint neutral area.
    accent,   ///< An area in the brand's colour.
    tint,     ///< Text and icons in the brand's colour.
    fadeTint, ///< A faint area in the brand's colour.
    inverse,  ///< Text on `accent` and `toast`.
    alert,
    fadeAlert,
    success,
    toast,
};

enum class TextStyle { title1, title2, title3, headline, input, body, bodySemibold, caption1, overline };

/// The steps of the 8-point grid.
namespace Space {
constexpr int half = 4;
constexpr int single = 8;
constexpr int double_ = 16;
constexpr int triple = 24;
constexpr int quadruple = 32;
constexpr int fivefold = 40;
/// From the edge of the sheet to its content.
constexpr int margin = triple;
} // namespace Space

constexpr int sheetWidth = 400;
constexpr int sheetHeight = 720;
constexpr int controlRadius = 14;
constexpr int cardRadius = 24;

/// The colour as `widget` shows it now: light or dark, after the palette that it inherits from the host.
[[nodiscard]] QColor color(Color role, const QWidget* widget);
[[nodiscard]] const QFont& font(TextStyle style);

/// Whether the main screen is less than 600 points high.
[[nodiscard]] bool isShortScreen();

void fillRounded(QPainter& painter, const QRectF& rect, qreal radius, const QColor& color);
void strokeRounded(QPainter& painter, const QRectF& rect, qreal radius, const QColor& color, qreal width = 2);

/// Whether `widget` has the focus, and the user has been moving it with the keyboard.
[[nodiscard]] bool showsFocus(const QWidget* widget);

} // namespace quorvex::kit
