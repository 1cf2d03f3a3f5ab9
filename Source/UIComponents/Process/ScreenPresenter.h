#pragma once

#include "Platform/Async/MainThread.h"
#include "Platform/Kit/ViewInput.h"
#include "UIComponents/Process/Notifications.h"

#include <Quorvex/Ui/ProcessModuleInput.h>

#include <QObject>

namespace quorvex {

/// The base of every presenter that talks to the service: one request at a time, under the indicator, with its outcome
/// brought back to the main thread. Its view owns it, and so always outlives it.
class ScreenPresenter : public QObject, public virtual ProcessModuleInput {
public:
    void showActivity() override { m_screen.showFullViewActivity(m_activityStyle); }
    void hideActivity() override { m_screen.hideActivity(); }

protected:
    /// Null stands for showing the error as a toast.
    using OnFailure = std::function<void(const Error&)>;

    explicit ScreenPresenter(kit::ViewInput& view, kit::ActivityStyle activityStyle = kit::ActivityStyle::cloudy)
        : m_screen(view)
        , m_activityStyle(activityStyle)
    {
    }

    [[nodiscard]] bool isRequestInFlight() const { return m_isRequestInFlight; }

    /// Calls `request` for a promise, unless one is in flight. The indicator goes off before either handler is called;
    /// both may destroy the screen.
    template <class Request, class T = typename std::invoke_result_t<Request>::Value>
    void runRequest(const Request& request, std::type_identity_t<std::function<void(const T&)>> onValue,
                    OnFailure onFailure = {})
    {
        if (std::exchange(m_isRequestInFlight, true))
            return;
        showActivity();
        deliverOnMain(request(), this, [=, this](const Result<T>& result) {
            m_isRequestInFlight = false;
            hideActivity();
            if (result.isRight())
                onValue(result.right());
            else if (onFailure)
                onFailure(result.left());
            else
                presentError(m_screen, result.left());
        });
    }

private:
    kit::ViewInput& m_screen;
    kit::ActivityStyle m_activityStyle;
    bool m_isRequestInFlight = false;
};

} // namespace quorvex
