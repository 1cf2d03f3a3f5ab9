#pragma once

// Measuring and drawing plain text in the theme's styles.

#include "Platform/Kit/Theme.h"

#include <QRect>
#include <QSizePolicy>
#include <QString>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <vector>

class QTextLayout;

namespace quorvex::kit {

/// No more of one text than this is measured or drawn. Ours are far shorter; a server's text beyond it would only hold
/// up the screen, for the time of its layout grows faster than its length.
inline constexpr qsizetype mostShownCharacters = 2000;

/// `text`, or as much of it as is shown: at most `most` characters, cut where a character ends and closed with "…".
[[nodiscard]] QString shownPart(const QString& text, qsizetype most = mostShownCharacters);

/// The height of `text` wrapped to `width`; 0 for no text. A word that is too long for a line is broken.
[[nodiscard]] int textHeight(const QString& text, TextStyle style, int width);
/// A guess at `textHeight` that lays nothing out, from the length of the shown part and its line breaks: for texts out
/// of sight, whose exact height can wait until they come into view.
[[nodiscard]] int estimatedTextHeight(const QString& text, TextStyle style, int width);

/// What `estimatedTextHeight` needs of a text, to be counted once for a text asked about at many widths.
struct TextExtent {
    qsizetype characters = 0; ///< Of the shown part.
    qsizetype breaks = 0;

    explicit TextExtent(const QString& text);
    [[nodiscard]] int estimatedHeight(TextStyle style, int width) const;
};
[[nodiscard]] int textWidth(const QString& text, TextStyle style);
[[nodiscard]] int lineHeight(TextStyle style);

/// How many times text has been laid out in this process, which shows whether a widget keeps its layouts.
[[nodiscard]] qint64 layoutsMade();

/// Draws `text` wrapped, and centred vertically in `rect`.
void drawText(QPainter& painter, const QRect& rect, const QString& text, TextStyle style, const QColor& color,
              Qt::Alignment alignment = Qt::AlignLeft);
/// Draws `text` on one line, shortened if need be.
void drawLine(QPainter& painter, const QRect& rect, const QString& text, TextStyle style, const QColor& color,
              Qt::Alignment alignment = Qt::AlignLeft);

/// The heights that a widget has been measured at, for the few widths that a layout keeps asking about. It holds them
/// in place, since a long list keeps one for each of its rows.
class HeightsByWidth {
public:
    /// The height at `width`, which `measure` gives unless it is known.
    template <class Measure>
    int at(int width, const Measure& measure)
    {
        if (m_count > 0 && m_heights.front().width == width)
            return m_heights.front().height; // As it mostly is: a long list asks each of its rows at one width.
        Height* const known = std::ranges::find(begin(), end(), width, &Height::width);
        const bool isKnown = known != end();
        const Height found = isKnown ? *known : Height{width, measure(width)};
        if (!isKnown && m_count < mostWidths)
            ++m_count;
        // The latest goes first; one that was known leaves its place, or else the oldest drops off the end.
        std::shift_right(begin(), isKnown ? known + 1 : end(), 1);
        m_heights.front() = found;
        return found.height;
    }
    /// The height at `width` if it is known.
    [[nodiscard]] std::optional<int> find(int width) const
    {
        const auto known = std::ranges::find(begin(), end(), width, &Height::width);
        return known != end() ? std::optional(known->height) : std::nullopt;
    }
    void clear() { m_count = 0; }

private:
    static constexpr size_t mostWidths = 4;
    struct Height {
        int width;
        int height;
    };
    [[nodiscard]] Height* begin() { return m_heights.data(); }
    [[nodiscard]] Height* end() { return m_heights.data() + m_count; }
    [[nodiscard]] const Height* begin() const { return m_heights.data(); }
    [[nodiscard]] const Height* end() const { return m_heights.data() + m_count; }

    std::array<Height, mostWidths> m_heights{}; ///< The latest first.
    size_t m_count = 0;
};

/// Measures and draws wrapped text as the functions above do, but lays each text out only once for each width. A
/// layout asks a widget for its height at the same few widths again and again, and a paint follows at one of them.
class WrappedText {
public:
    WrappedText();
    WrappedText(WrappedText&&) noexcept;
    WrappedText& operator=(WrappedText&&) noexcept;
    ~WrappedText();

    [[nodiscard]] int height(const QString& text, TextStyle style, int width);
    void draw(QPainter& painter, const QRect& rect, const QString& text, TextStyle style, const QColor& color,
              Qt::Alignment alignment);

private:
    /// Forgets all that was measured of another text or style.
    void keep(const QString& text, TextStyle style);
    /// Lays the text out anew, unless the last layout was made at this width and alignment.
    int layOut(int width, Qt::Alignment alignment);

    QString m_text;
    TextStyle m_style = TextStyle::body;
    HeightsByWidth m_heights;
    std::unique_ptr<QTextLayout> m_layout;
    int m_layoutWidth = 0;
    int m_layoutHeight = 0;
    Qt::Alignment m_alignment = Qt::AlignLeft;
};

/// A widget that takes the width it is given, and whose height follows from `heightForWidth`.
template <class Base>
class Wrapping : public Base {
public:
    Wrapping()
    {
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        this->setSizePolicy(policy);
    }

    [[nodiscard]] QSize sizeHint() const override
    {
        constexpr int usualWidth = sheetWidth - 2 * Space::margin;
        return {usualWidth, this->heightForWidth(usualWidth)};
    }
    [[nodiscard]] QSize minimumSizeHint() const override { return {0, 0}; }
};

} // namespace quorvex::kit
