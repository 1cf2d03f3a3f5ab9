#pragma once

#include "Platform/Kit/ListRow.h"
#include "Platform/Kit/Stack.h"
#include "Platform/Kit/Text.h"

#include <QListView>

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
    /// Changes the first row with that identifier in place, if there is one.
    void updateRow(const QString& identifier, const std::function<void(ListRow&)>& change);

    [[nodiscard]] int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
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

    void press(const QModelIndex& index);
    void didReset();
    void didChangeHeights();
    /// Gives the rows in view their exact heights at the present width, and says whether any changed.
    bool measureRowsInView();

    Model* m_model;
    RowRange m_rowsInView;
    mutable HeightsByWidth m_heights; ///< Of the whole list.
};

} // namespace quorvex::kit
