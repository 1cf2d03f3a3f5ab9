/*
 * Debounces the application's state. Each change restarts a single-shot timer of 500 ms, and when
 * that runs out, the state is compared with the one last told. Leaving and coming back 200 ms
 * later therefore calls nothing.
 */
#include "Platform/Kit/ApplicationActivity.h"

#include "Platform/Kit/UserAction.h"

#include <QGuiApplication>

namespace quorvex::kit {

ApplicationActivity::ApplicationActivity(std::function<void(bool)> onChange)
    : m_onChange(std::move(onChange))
{
    m_settling.setSingleShot(true);
    m_settling.setTimerType(Qt::PreciseTimer);
    m_settling.setInterval(std::chrono::milliseconds(500));
    m_settling.callOnTimeout(&m_settling, [this] { didSettle(); });
    QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, &m_settling,
                     [this](Qt::ApplicationState state) {
                         m_isActive = state == Qt::ApplicationActive;
                         m_settling.start();
                     });
}

void ApplicationActivity::didSettle()
{
    // The handler may destroy this object, so the told state is stored before the call.
    const bool isActive = m_isActive;
    if (std::exchange(m_wasToldActive, isActive) != isActive)
        callHandler(m_onChange, isActive);
}

} // namespace quorvex::kit
