/*
 * Keeps controls in a box layout, each inside a slot of its own that carries the side margins, so
 * that the margin can differ from one control to the next.
 */
#include "Platform/Kit/Stack.h"

#include "Platform/Kit/UserAction.h"

namespace quorvex::kit {

Stack::Stack(Qt::Orientation orientation, int spacing)
    : m_layout(new QBoxLayout(orientation == Qt::Vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, this))
{
    m_layout->setContentsMargins({});
    m_layout->setSpacing(spacing);
}

void Stack::addWidget(QWidget* control)
{
    place(control, -1);
}

void Stack::place(QWidget* control, int index)
{
    const int margin = dynamic_cast<EdgeToEdge*>(control) ? 0 : m_sideMargin;
    auto* slot = new QHBoxLayout;
    slot->setContentsMargins(margin, 0, margin, 0);
    // A box layout does not look for a widget's stretch inside a nested layout, so the slot takes
    // it over, as it is at this moment.
    m_layout->insertLayout(index, slot, control->sizePolicy().verticalStretch());
    slot->addWidget(control);
    callHandler(m_onDidAddSubview);
}

int Stack::indexOf(const QWidget* control) const
{
    // Spaces count as items too, but hold no slot.
    for (int index = 0; index < m_layout->count(); ++index) {
        const QLayout* slot = m_layout->itemAt(index)->layout();
        if (slot && slot->indexOf(control) >= 0)
            return index;
    }
    return -1;
}

void Stack::addSpace(int space)
{
    m_layout->addSpacing(space);
}

void Stack::clear()
{
    // A deleted widget leaves its slot by itself. The loop then removes the bare slots and spaces.
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
    while (const QLayoutItem* item = m_layout->takeAt(0))
        delete item;
}

void Stack::setSpacing(int spacing)
{
    m_layout->setSpacing(spacing);
}

} // namespace quorvex::kit
