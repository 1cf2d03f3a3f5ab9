/*
 * Defers a control's action to the event loop, and lets a view give up the keyboard.
 */
#include "Platform/Kit/UserAction.h"

#include "Platform/Async/MainThread.h"
#include "Platform/Kit/Cover.h"
#include "Platform/Kit/Toast.h"

#include <QApplication>
#include <QVariant>

namespace quorvex::kit {

void reportUserAction(QWidget* control, std::function<void()> handler)
{
    static constexpr const char* isUnderWay = "quorvexActionIsUnderWay";
    if (!handler || control->property(isUnderWay).toBool() || !isReachable(control))
        return;
    // The mark sits on the control, so a second action is dropped even if its handler differs.
    control->setProperty(isUnderWay, true);
    postToMain(control, [control, handler = std::move(handler)] {
        // Cleared before the handler, which may destroy the control, and before the check, so that
        // a dropped action does not block later ones.
        control->setProperty(isUnderWay, false);
        if (!isReachable(control))
            return;
        // Comes first, so that a toast shown by the handler stays.
        removeToastOver(*control);
        handler();
    });
}

void endEditing(QWidget& view)
{
    if (QWidget* focused = QApplication::focusWidget(); focused && view.isAncestorOf(focused))
        focused->clearFocus();
}

} // namespace quorvex::kit
