/*
 * Builds an icon, two labels and a button once, and refills the same widgets with each new
 * placeholder. Equal stretches above and below keep the column in the middle.
 */
#include "Platform/Kit/PlaceholderView.h"

namespace quorvex::kit {

PlaceholderView::PlaceholderView(const Placeholder& placeholder)
    : Stack(Qt::Vertical, 12)
{
    auto* column = static_cast<QBoxLayout*>(layout());
    column->addStretch(1);
    m_icon = add<AvatarView>();
    addSpace(12);
    m_title = add<Label>(QString(), TextStyle::title2)->centered();
    m_text = add<Label>(QString(), TextStyle::body, Color::secondary)->centered();
    addSpace(12);
    m_button = add<Button>();
    column->addStretch(1);
    setPlaceholder(placeholder);
}

// A part without content is hidden, and comes back when a later placeholder fills it. The press
// handler is replaced each time, so none is left from the placeholder before.
void PlaceholderView::setPlaceholder(const Placeholder& placeholder)
{
    m_icon->setImage(placeholder.icon);
    m_icon->setHidden(placeholder.icon.isNull());
    m_title->setText(placeholder.title);
    m_title->setHidden(placeholder.title.isEmpty());
    m_text->setText(placeholder.text);
    m_text->setHidden(placeholder.text.isEmpty());
    m_button->setTitle(placeholder.buttonTitle);
    m_button->setHidden(placeholder.buttonTitle.isEmpty());
    m_button->onPress(placeholder.onPress);
}

} // namespace quorvex::kit
