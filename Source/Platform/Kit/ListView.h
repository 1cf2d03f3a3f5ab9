#pragma once

#include "Platform/Kit/ListRow.h"
#include "Platform/Kit/Stack.h"
#include "Platform/Kit/Text.h"

#include <QListView>

class QScrollArea;

namespace quorvex::kit {

/// Rows in sections, for a content view: the list is as high as its rows and scrolls with the screen. Rows are no
/// widgets, and only those in view are painted or have their texts laid out; the others keep a guess at their height.
class ListView : public Wrapping<QListView>, public EdgeToEdge {
public:
    ListView();

    void setSections(std::vector<ListSection> sections);
    void setRows(std::vector<ListRow> rows);
    /// Plain texts in place of rows, one under the other and `spacing` apart, as labels in a stack would show them.
    void setParagraphs(const QStringList& texts, int spacing);
    /// Changes the first row with that identifier in place, if there is one. A row not yet made is left to be made as
    /// its section's `makeRow` gives it.
    void updateRow(const QString& identifier, const std::function<void(ListRow&)>& change);

    [[nodiscard]] int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent*) override {}
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void scrollTo(const QModelIndex& index, ScrollHint hint) override;

private:
    class Model;
    class Delegate;
    struct RowRange {
        int begin = 0;
        int end = 0;
    };

    /// A row at the top of what is in sight, and how much of it lies above the sight.
    struct Anchor {
        int row;
        double part;
    };

    void press(const QModelIndex& index);
    [[nodiscard]] QScrollArea* enclosingScrollArea() const;
    [[nodiscard]] std::optional<Anchor> rowAtTopOfView() const;
    /// Scrolls the screen so that the anchor's row stands at the top again, where it stood before the width changed,
    /// and says whether that scrolled.
    bool keepInPlace(const Anchor& anchor);
    void didReset();
    void didChangeHeights();
    /// Gives the rows in view their exact heights at the present width, and says whether any changed.
    bool measureRowsInView();

    Model* m_model;
    RowRange m_rowsInView;
    mutable HeightsByWidth m_heights; ///< Of the whole list.
    /// Where the reader was when the width last changed: the rows above it have only guesses at the new width, which
    /// would move what is in sight.
    std::optional<Anchor> m_anchor;
};

} // namespace quorvex::kit
