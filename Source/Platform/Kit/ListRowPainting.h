#pragma once

// The geometry and look of a list's rows and headers.

#include "Platform/Kit/ListRow.h"
#include "Platform/Kit/Text.h"

#include <array>
#include <functional>

class QPainter;
class QWidget;

namespace quorvex::kit {

constexpr int sectionHeaderHeight = 44;

/// How one row of a list is measured and drawn. It keeps the layouts of the row's texts for each width, as a label
/// does, since a list asks for a row's height again and again and paints it at one of those widths.
class RowLayout {
public:
    enum class Kind {
        row,
        header,    ///< The row's title above a section.
        paragraph, ///< A text alone, as a label shows it, `gapAbove` below the row before. It has no row of its own.
    };

    RowLayout() = default;
    explicit RowLayout(Kind kind);
    /// A paragraph of `text`: the rows passed to it are left unread.
    RowLayout(QString text, int gapAbove);

    [[nodiscard]] Kind kind() const { return m_kind; }
    [[nodiscard]] const QString& paragraph() const { return m_paragraph; }
    /// The height at `width`: exact where the row has been measured at that width, or needs no text measured; else a
    /// guess that lays nothing out.
    [[nodiscard]] int height(const ListRow& row, int width) const;
    /// Makes the height at `width` exact, and says whether that changed it.
    bool measure(const ListRow& row, int width);
    /// To be called after the row has changed.
    void forget();

    void paint(QPainter& painter, const QRect& rect, const ListRow& row, const QWidget* list);

private:
    /// The caption, the title and the subtitle, or the paragraph; made when first measured, so that a long list of
    /// rows that need none costs little.
    std::array<WrappedText, 3>& texts();
    /// The height of the `slot`th text of the row, from its kept layout.
    std::function<int(size_t slot, const QString& text, TextStyle style, int width)> exactHeight();

    Kind m_kind = Kind::row;
    int m_gapAbove = 0;
    QString m_paragraph;
    HeightsByWidth m_measured;
    mutable HeightsByWidth m_guessed;
    mutable std::optional<TextExtent> m_extent; ///< Of a paragraph.
    std::unique_ptr<std::array<WrappedText, 3>> m_texts;
};

void paintSectionHeader(QPainter& painter, const QRect& rect, const QString& title, const QWidget* list);

} // namespace quorvex::kit
