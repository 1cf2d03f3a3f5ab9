#pragma once

#include "Platform/Kit/Theme.h"

#include <QBoxLayout>
#include <QWidget>

namespace quorvex::kit {

/// Marks a control that reaches from edge to edge of the sheet, and keeps the margins by itself.
struct EdgeToEdge {};

/// A column or a row of controls. A hidden control takes no room.
class Stack : public QWidget {
public:
    explicit Stack(Qt::Orientation orientation = Qt::Vertical, int spacing = Space::double_);

    /// Makes a control at the end of the stack, which owns it.
    template <class Control, class... Arguments>
    Control* add(Arguments&&... arguments)
    {
        auto* control = new Control(std::forward<Arguments>(arguments)...);
        addWidget(control);
        return control;
    }
    void addWidget(QWidget* control);
    /// Makes a control right after `neighbour`, which must be in the stack. For accessibility it counts as the last.
    template <class Control, class... Arguments>
    Control* insertAfter(const QWidget* neighbour, Arguments&&... arguments)
    {
        auto* control = new Control(std::forward<Arguments>(arguments)...);
        place(control, indexOf(neighbour) + 1);
        return control;
    }
    /// Room on top of the usual spacing: one of `Space`.
    void addSpace(int space);
    /// Deletes all that was added.
    void clear();

    void setSpacing(int spacing);
    /// The room at the left and right of the controls that are added from now on.
    void setSideMargin(int margin) { m_sideMargin = margin; }
    /// Called after each `add`.
    void onDidAddSubview(std::function<void()> handler) { m_onDidAddSubview = std::move(handler); }

private:
    /// At the end when `index` is -1.
    void place(QWidget* control, int index);
    [[nodiscard]] int indexOf(const QWidget* control) const;

    QBoxLayout* m_layout;
    int m_sideMargin = 0;
    std::function<void()> m_onDidAddSubview;
};

} // namespace quorvex::kit
