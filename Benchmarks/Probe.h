#pragma once

#include "Common.h"
#include "Support/PeakMemory.h"

#include <QApplication>
#include <QJsonObject>

#include <atomic>
#include <functional>

namespace quorvex::bench {

/// The application object of a measured program. It trusts the sandbox, and sees from outside the library when an
/// answer arrives and when a frame is done.
class Probe final : public QApplication {
public:
    using WidgetTest = std::function<bool(QWidget*)>;

    struct Frame {
        double answeredAt = 0; ///< When a socket first had something to read.
        double paintedAt = 0;  ///< When the whole frame had been painted and flushed.
    };

    Probe(int& argc, char** argv);
    static Probe& instance() { return *static_cast<Probe*>(QCoreApplication::instance()); }

    /// Does `action`, and runs the event loop until a frame has painted a widget that `isAwaited`.
    Frame frameAfter(const std::function<void()>& action, WidgetTest isAwaited);
    /// The same for an action that waits for no answer: the time from its start to the end of that frame.
    double timeToPaint(const std::function<void()>& action, WidgetTest isAwaited);
    /// Runs the event loop until no socket has been read for a while.
    void waitForSilence();
    /// From now on, times each paint of a widget that `isTimed`; `longestPaint` gives the longest, in milliseconds.
    void timePaintsOf(WidgetTest isTimed);
    [[nodiscard]] double longestPaint() const { return m_longestPaint; }

    bool notify(QObject* receiver, QEvent* event) override;

private:
    void paintAfter(const std::function<void()>& action, WidgetTest isAwaited);

    WidgetTest m_isAwaited;
    WidgetTest m_isTimed;
    double m_longestPaint = 0;
    bool m_isInAwaitedFrame = false;
    double m_paintedAt = 0;
    std::atomic<double> m_firstReadAt = 0;
};

/// The content of a file that the measuring program keeps for this one: "host", "key", "code" and so on.
[[nodiscard]] QByteArray given(const QString& name);

/// What this process holds now: "mebibytes", "threads" (without those of Qt's global pool), "sockets" and "children";
/// and "peakMebibytes", the most that it has held since it began or since `resetPeakMemory`.
[[nodiscard]] QJsonObject resources();
using test::resetPeakMemory;

/// Prints what `scenario` finds for the measuring program, and gives the exit code.
int report(const std::function<QJsonObject()>& scenario);

} // namespace quorvex::bench
