/*
 * Turns the calling thread's event loop until a condition holds or 30 seconds pass, and prints Qt
 * strings and byte arrays in quotes for GoogleTest.
 */
#include "Support/Waiting.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

namespace quorvex::test {

bool waitUntil(const std::function<bool()>& condition)
{
    using namespace std::chrono_literals;
    const QDeadlineTimer deadline(30s);
    QTimer wakeUp; // The condition may be changed by another thread, which posts no event.
    wakeUp.start(2ms);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // processEvents leaves deferred deletions alone, so without this objects given to
        // deleteLater would outlive the wait.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

} // namespace quorvex::test

void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << '"' << bytes.toStdString() << '"';
}
