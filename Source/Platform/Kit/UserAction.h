#pragma once

#include <QWidget>

#include <functional>

namespace quorvex::kit {

/// Calls `handler` from the event loop, so that it may destroy `control` and all around it. The action is dropped if
/// the control has one under way already, or is by then gone, disabled, covered or on a busy screen.
void reportUserAction(QWidget* control, std::function<void()> handler);

/// Takes the keyboard from the control inside `view` that has it, as a user who leaves a field does.
void endEditing(QWidget& view);

/// Calls a handler, if there is one, through a copy: it may replace itself or destroy its owner.
template <class... Parameters, class... Arguments>
void callHandler(std::function<void(Parameters...)> handler, const Arguments&... arguments)
{
    if (handler)
        handler(arguments...);
}

} // namespace quorvex::kit
