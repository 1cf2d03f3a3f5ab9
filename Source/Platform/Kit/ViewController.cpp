/*
 * Turns Qt's events into the life of a screen: polishing loads it, showing and hiding make it
 * appear and disappear. It also finds a controller's place among the others: the navigation
 * controller around it, the outermost controller, and the end of the chain of presentations.
 * Titles and buttons are kept in the private data, and a change to them refreshes the navigation
 * bar if the controller is in a stack.
 */
#include "Platform/Async/MainThread.h"
#include "Platform/Kit/NavigationBar.h"
#include "Platform/Kit/Theme.h"
#include "Platform/Kit/ViewControllerPrivate.h"

#include <Quorvex/Ui/NavigationController.h>

#include <QApplication>
#include <QPainter>

namespace quorvex::kit {

ViewController::ViewController()
    : d(new ViewControllerPrivate{.q = this})
{
    // Qt then does not erase the background first, so a full sheet has to fill its whole rectangle
    // in `paintEvent`.
    setAttribute(Qt::WA_OpaquePaintEvent);
    d->focusWatch =
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { d->focusDidMove(now); });
}

ViewController::~ViewController()
{
    // The focus moves while the widget is torn down, which is after `d` has gone.
    disconnect(d->focusWatch);
}

// The answer is the same for each controller of a sheet. If A, in a navigation controller,
// presents B, then both give B, or the top of B's stack if B is itself a navigation controller.
// One with an empty stack stands for itself.
ViewController* ViewController::topmostViewController()
{
    ViewController* front = d->root()->d->frontContainer();
    const auto* navigation = qobject_cast<NavigationController*>(front);
    return navigation && navigation->topViewController() ? navigation->topViewController() : front;
}

NavigationController* ViewController::navigationController() const
{
    return d->place == ViewControllerPrivate::Place::stack ? qobject_cast<NavigationController*>(parentWidget())
                                                           : nullptr;
}

void ViewController::setTitle(const QString& title)
{
    d->title = title;
    setAccessibleName(title);
    d->navigationItemDidChange();
}

QString ViewController::title() const
{
    return d->title;
}

void ViewController::setRightBarButton(std::optional<BarButton> button)
{
    d->rightButton = std::move(button);
    d->navigationItemDidChange();
}

void ViewController::addCloseButtonIfNeeded(std::function<void()> onPress)
{
    // The first handler stays, except during loading: a call from `loadView` or `viewDidLoad`
    // replaces one that was set before.
    if (d->onClose && !d->isLoading)
        return;
    d->onClose = std::move(onPress);
    d->navigationItemDidChange();
}

QSize ViewController::sizeHint() const
{
    return {sheetWidth, sheetHeight};
}

bool ViewController::event(QEvent* event)
{
    if (event->type() == QEvent::Polish) {
        // Qt polishes a widget before it is first shown, so the content exists by the time of
        // `viewWillAppear`.
        d->loadIfNeeded();
    } else if (event->type() == QEvent::Show && !std::exchange(d->hasAppeared, true)) {
        viewWillAppear();
        d->restoreFocus();
        // Runs once the event loop is reached again, after the show is complete. The screen may
        // have been hidden by then, hence the second look at the flag.
        postToMain(this, [this] {
            if (d->hasAppeared)
                viewDidAppear();
        });
    } else if (event->type() == QEvent::Hide && !event->spontaneous() && std::exchange(d->hasAppeared, false)) {
        // A hide by the window system, as when the window is minimised, is spontaneous and leaves
        // the flag set; the show that follows it is then no new appearance.
        viewWillDisappear();
        viewDidDisappear();
    } else if (event->type() == QEvent::MouseButtonPress && !isAncestorOf(QApplication::focusWidget())) {
        // A click brings the keyboard back to the sheet when no widget inside has it.
        d->restoreFocus();
    }
    return QWidget::event(event);
}

void ViewController::paintEvent(QPaintEvent*)
{
    // A card is painted by its cover, with round corners.
    if (d->style == PresentationStyle::fullSheet)
        QPainter(this).fillRect(rect(), color(Color::background, this));
}

ViewController* ViewControllerPrivate::container() const
{
    ViewController* navigation = q->navigationController();
    return navigation ? navigation : q;
}

ViewController* ViewControllerPrivate::root() const
{
    ViewController* outermost = q;
    // The search ends at the window, so controllers beyond a dialog's parent do not count. Plain
    // widgets in between are passed over.
    for (QWidget* widget = q; widget; widget = widget->isWindow() ? nullptr : widget->parentWidget()) {
        if (auto* controller = qobject_cast<ViewController*>(widget))
            outermost = controller;
    }
    return outermost;
}

ViewController* ViewControllerPrivate::frontContainer() const
{
    ViewController* front = container();
    // The links are guarded pointers: a destroyed controller reads as null and ends the chain.
    while (front->d->presented)
        front = front->d->presented;
    return front;
}

void ViewControllerPrivate::loadIfNeeded()
{
    // Set before the hooks run, so that a polish caused by `loadView` does not load again.
    if (std::exchange(isLoaded, true))
        return;
    isLoading = true;
    q->loadView();
    q->viewDidLoad();
    isLoading = false;
}

void ViewControllerPrivate::navigationItemDidChange() const
{
    if (const NavigationController* navigation = q->navigationController())
        NavigationBar::of(navigation)->refresh();
}

} // namespace quorvex::kit
