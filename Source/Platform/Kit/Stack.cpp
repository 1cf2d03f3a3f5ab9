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
    const int margin = dynamic_cast<EdgeToEdge*>(control) ? 0 : m_sideMargin;
    auto* slot = new QHBoxLayout;
    slot->setContentsMargins(margin, 0, margin, 0);
    m_layout->addLayout(slot, control->sizePolicy().verticalStretch());
    slot->addWidget(control);
    callHandler(m_onDidAddSubview);
}

void Stack::addSpace(int space)
{
    m_layout->addSpacing(space);
}

void Stack::clear()
{
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
    while (const QLayoutItem* item = m_layout->takeAt(0))
        delete item;
}

void Stack::setSpacing(int spacing)
{
    m_layout->setSpacing(spacing);
}

} // namespace quorvex::kit
