/*
 * Stacks a heading row, a text and a button on a rounded card, all built once in the constructor.
 * The card paints only its background, as the child widgets paint themselves. Its object name is
 * handed down to the parts.
 */
#include "Platform/Kit/CardView.h"

#include "Platform/Kit/ImageView.h"
#include "Platform/Kit/Label.h"

#include <QPainter>

namespace quorvex::kit {

CardView::CardView(const Image& image, const QString& title, const QString& text, const QString& buttonTitle)
    : Stack(Qt::Vertical, Space::single)
{
    layout()->setContentsMargins(Space::triple, Space::triple, Space::triple, Space::triple);
    auto* heading = add<Stack>(Qt::Horizontal);
    heading->add<ImageView>(image, Color::inverse);
    auto* titleLabel = heading->add<Label>(title, TextStyle::title2, Color::inverse);
    addSpace(Space::half);
    auto* textLabel = add<Label>(text, TextStyle::body, Color::inverse);
    addSpace(Space::single);
    m_button = add<Button>(buttonTitle, ButtonStyle::inverse);

    // The card has no name yet while it is being constructed, so the parts follow the signal. A
    // card named `promo` gets a button named `promo.button`.
    connect(this, &QObject::objectNameChanged, this, [this, titleLabel, textLabel](const QString& name) {
        titleLabel->setObjectName(name + ".titleLabel");
        textLabel->setObjectName(name + ".textLabel");
        m_button->setObjectName(name + ".button");
    });
}

void CardView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    fillRounded(painter, rect(), cardRadius, color(Color::accent, this));
}

} // namespace quorvex::kit
