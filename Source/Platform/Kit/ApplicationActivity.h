#pragma once

#include <QTimer>

#include <functional>

namespace quorvex::kit {

/// While it lives, tells when the user leaves the application for another and when they return. Main thread only.
///
/// A change counts once it has lasted a moment. So the focus passing between the application's own windows is none,
/// and a link that brings the user back is handled before the return is told. At first the user is taken to be here.
class ApplicationActivity {
public:
    /// `onChange` is called from the event loop, and may destroy the watcher.
    explicit ApplicationActivity(std::function<void(bool isActive)> onChange);

private:
    void didSettle();

    std::function<void(bool)> m_onChange;
    QTimer m_settling;
    bool m_isActive = true;
    bool m_wasToldActive = true;
};

} // namespace quorvex::kit
