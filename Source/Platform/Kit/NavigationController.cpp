/*
 * Keeps screens in a stack under one bar and shows the last. Pushing and removing change m_stack
 * and then call showTop(), which hides the other screens, refreshes the bar, shows the top and
 * restores the focus; popping and replacing the root are built from these two. Readers go through
 * viewControllers(), which leaves out null entries.
 */
#include "Platform/Kit/NavigationBar.h"
#include "Platform/Kit/UserAction.h"
#include "Platform/Kit/ViewControllerPrivate.h"

#include <Quorvex/Ui/NavigationController.h>

#include <QVBoxLayout>

namespace quorvex::kit {

NavigationController::NavigationController(std::unique_ptr<ViewController> rootViewController)
    : m_bar(new NavigationBar(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    // The bar must be the first item, where NavigationBar::of() looks for it, and the layout must
    // exist before the first push.
    layout->addWidget(m_bar, 0, Qt::AlignTop);
    pushViewController(std::move(rootViewController));
}

void NavigationController::pushViewController(std::unique_ptr<ViewController> controller)
{
    if (!controller)
        return;
    ViewControllerPrivate::of(controller.get()).place = ViewControllerPrivate::Place::stack;
    // The parent takes over the ownership before the unique_ptr lets go. Hidden first, the screen
    // appears only when showTop() has hidden the others and refreshed the bar.
    controller->setParent(this);
    controller->hide();
    static_cast<QVBoxLayout*>(layout())->addWidget(controller.get(), 1);
    m_stack.append(controller.release());
    showTop();
}

void NavigationController::popViewController()
{
    if (viewControllers().size() < 2)
        return;
    // The action may itself remove or delete this screen. The guarded pointer is then null, or
    // removeViewController() no longer finds it in the stack; a screen the action pushed is not
    // removed in its place.
    const QPointer<ViewController> top = topViewController();
    callHandler(m_actionBeforePopping);
    if (top)
        removeViewController(top);
}

void NavigationController::setRootViewController(std::unique_ptr<ViewController> controller)
{
    if (!controller)
        return;
    const QList<ViewController*> previous = viewControllers();
    // The new screen goes on top before the old ones leave, so the stack is at no time empty: with
    // A and B, setting C gives A B C, then B C, then C.
    pushViewController(std::move(controller));
    for (ViewController* screen : previous)
        removeViewController(screen);
}

void NavigationController::removeViewController(ViewController* controller)
{
    if (!controller || !m_stack.removeOne(controller))
        return;
    ViewControllerPrivate::of(controller).place = ViewControllerPrivate::Place::gone;
    // Deleted from the event loop, since the call may come out of one of the screen's own
    // handlers.
    controller->deleteLater();
    showTop();
}

QList<ViewController*> NavigationController::viewControllers() const
{
    QList<ViewController*> screens(m_stack.begin(), m_stack.end());
    screens.removeAll(nullptr);
    return screens;
}

ViewController* NavigationController::topViewController() const
{
    const QList<ViewController*> screens = viewControllers();
    return screens.isEmpty() ? nullptr : screens.last();
}

void NavigationController::setActionBeforePopping(std::function<void()> action)
{
    m_actionBeforePopping = std::move(action);
}

void NavigationController::showTop()
{
    // Parked here, or Qt would hand the focus to whichever control comes next.
    if (isVisible())
        setFocus();
    ViewController* top = topViewController();
    // Goes through the layout and not the stack, because a removed screen stays in the layout
    // until it is deleted and must be hidden too.
    for (int i = 0; i < layout()->count(); ++i) {
        if (QWidget* widget = layout()->itemAt(i)->widget(); widget != m_bar && widget != top)
            widget->hide();
    }
    m_bar->refresh();
    if (top)
        top->show();
    Cover::restack(this);
    ViewControllerPrivate& self = ViewControllerPrivate::of(this);
    // Raised after the covers are restacked, so that the toast ends above them.
    if (self.toast)
        self.toast->raise();
    self.restoreFocus();
}

} // namespace quorvex::kit
