/*
 * Keeps covers over the whole of their parent, sorted by layer, and tells whether a widget lies
 * beneath one. A cover follows its parent's size through an event filter, and restacks its
 * siblings when it is made or shown. All of this rests on the parent's child list, in which a
 * later widget is in front and `raise` moves one to the end.
 */
#include "Platform/Kit/Cover.h"

#include <QEvent>

#include <algorithm>
#include <array>

namespace quorvex::kit {
namespace {

bool hasCoverInFront(const QWidget* widget)
{
    const QObjectList& siblings = widget->parentWidget()->children();
    // A control may have been added after a cover, and is under it all the same.
    const auto first = dynamic_cast<const Cover*>(widget) ? std::ranges::find(siblings, widget) + 1 : siblings.begin();
    return std::any_of(first, siblings.end(), [](const QObject* sibling) {
        const auto* cover = dynamic_cast<const Cover*>(sibling);
        return cover && !cover->isHidden();
    });
}

} // namespace

// `parent` must not be null.
Cover::Cover(Layer layer, QWidget* parent)
    : QWidget(parent)
    , m_layer(layer)
{
    constexpr std::array names{"cover.placeholder", "cover.activity", "cover.presentation"};
    setObjectName(names.at(static_cast<std::size_t>(layer)));
    setAttribute(Qt::WA_NoMousePropagation);
    setGeometry(parent->rect());
    parent->installEventFilter(this);
    restack(parent);
}

void Cover::remove(Cover* cover)
{
    if (!cover)
        return;
    // Hiding comes first, so that `isReachable` stops counting the cover before it is deleted.
    cover->hide();
    cover->deleteLater();
}

void Cover::restack(QWidget* parent)
{
    // The covers are gathered first, because `raise` reorders the very list that this loop walks.
    QList<Cover*> covers;
    for (QObject* child : parent->children()) {
        if (auto* cover = dynamic_cast<Cover*>(child))
            covers.append(cover);
    }
    // The sort is stable, so covers of one layer keep their order.
    std::ranges::stable_sort(covers, {}, &Cover::m_layer);
    for (Cover* cover : covers)
        cover->raise();
}

bool Cover::event(QEvent* event)
{
    if (event->type() == QEvent::Show)
        restack(parentWidget());
    return QWidget::event(event);
}

bool Cover::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return false;
}

bool isReachable(const QWidget* widget)
{
    if (!widget || !widget->isVisible() || !widget->isEnabled())
        return false;
    // A cover over an ancestor hides the widget too, so each level up to the window is checked.
    for (; !widget->isWindow(); widget = widget->parentWidget()) {
        if (hasCoverInFront(widget))
            return false;
    }
    return true;
}

} // namespace quorvex::kit
