// How a controller deals with the focus and with Esc, Enter, Tab and Alt+Left.

#include "Platform/Kit/Button.h"
#include "Platform/Kit/NavigationBar.h"
#include "Platform/Kit/ViewControllerPrivate.h"

#include <Quorvex/Ui/NavigationController.h>

#include <QKeyEvent>
#include <QScrollArea>

namespace quorvex::kit {
namespace {

// Climbs from `widget`, which may itself be the answer, to the nearest controller. The climb ends
// at a window, so a widget in a separate window that holds no controller gives null, even if that
// window has a controller for a parent.
ViewController* controllerOf(QWidget* widget)
{
    while (widget && !qobject_cast<ViewController*>(widget))
        widget = widget->isWindow() ? nullptr : widget->parentWidget();
    return qobject_cast<ViewController*>(widget);
}

void pressMainButton(const ViewController* screen)
{
    for (QPushButton* candidate : screen->findChildren<QPushButton*>()) {
        // `findChildren` can match only the Qt base class, so the cast picks out the kit's own
        // buttons.
        auto* button = dynamic_cast<Button*>(candidate);
        if (button && button->buttonStyle() == ButtonStyle::primary && isReachable(button))
            return button->click();
    }
}

QList<QWidget*> tabStopsOf(const ViewController* root)
{
    QList<QWidget*> stops = root->findChildren<QWidget*>();
    stops.removeIf([root](const QWidget* widget) {
        // A widget with a focus proxy is dropped because its focus would land on the proxy.
        // `isAncestorOf` also rules out widgets in child windows, which `findChildren` does
        // return.
        return !(widget->focusPolicy() & Qt::TabFocus) || widget->focusProxy() || !root->isAncestorOf(widget)
               || !isReachable(widget);
    });
    return stops;
}

void scrollToStop(QWidget* stop)
{
    for (QWidget* ancestor = stop; ancestor; ancestor = ancestor->parentWidget()) {
        auto* area = qobject_cast<QScrollArea*>(ancestor);
        // A stop at least as tall as the area cannot be shown whole, so that area is left as it is
        // and the next one outwards is tried.
        if (area && stop->height() < area->height())
            return area->ensureWidgetVisible(stop);
    }
}

} // namespace

// On a covered screen this just records the control; `restoreFocus` reads it once that screen is
// topmost.
void ViewController::setFocusedControl(QWidget* control)
{
    d->focusedControl = control;
    if (topmostViewController() == this)
        d->restoreFocus();
}

void ViewController::keyPressEvent(QKeyEvent* event)
{
    const ViewController* screen = topmostViewController();
    const bool isEnter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool isBack = event->key() == Qt::Key_Left && event->modifiers().testFlag(Qt::AltModifier);
    if (!isEnter && !isBack && event->key() != Qt::Key_Escape)
        return QWidget::keyPressEvent(event);
    // A key that is held down must not run through the screens that follow.
    if (event->isAutoRepeat())
        return;

    if (isEnter)
        pressMainButton(screen);
    else if (!isBack)
        screen->d->container()->d->dismissByUser();
    else if (const NavigationController* navigation = screen->navigationController())
        NavigationBar::of(navigation)->pressBack();
}

bool ViewController::focusNextPrevChild(bool next)
{
    if (!d->root()->isVisible())
        return QWidget::focusNextPrevChild(next);

    const QList<QWidget*> stops = tabStopsOf(d->root());
    if (stops.isEmpty()) {
        topmostViewController()->setFocus();
        return true;
    }
    const qsizetype current = stops.indexOf(window()->focusWidget());
    // The index is -1 when the focus is on none of the stops: Tab then goes to 0 and Backtab to
    // the last. With four stops, Backtab from 2 gives 5 % 4 = 1, and Tab from 3 wraps to 0.
    const qsizetype target = next ? current + 1 : std::max<qsizetype>(current, 0) + stops.size() - 1;
    QWidget* stop = stops.at(target % stops.size());
    scrollToStop(stop);
    stop->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

// Focus goes to the topmost screen's remembered control, or to the screen itself if that control
// cannot be reached, so that keys still arrive at a controller.
void ViewControllerPrivate::restoreFocus() const
{
    if (!root()->isVisible())
        return;
    ViewController* screen = q->topmostViewController();
    QWidget* control = screen->d->focusedControl;
    (isReachable(control) ? control : screen)->setFocus(Qt::OtherFocusReason);
}

void ViewControllerPrivate::focusDidMove(QWidget* widget)
{
    if (widget == q || controllerOf(widget) != q)
        return;
    // Recorded even if it turns out to be unreachable: the focus is then sent back to the topmost
    // screen, but this controller still knows where to resume.
    focusedControl = widget;
    if (widget->isVisible() && !isReachable(widget))
        restoreFocus();
}

} // namespace quorvex::kit
