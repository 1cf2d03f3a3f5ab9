#include "Probe.h"

#include <QDir>
#include <QJsonDocument>
#include <QSocketNotifier>
#include <QSslConfiguration>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <filesystem>
#include <iostream>

namespace quorvex::bench {
namespace {

using namespace std::chrono_literals;

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// Zero for a process that has gone.
qint64 statusOf(const QString& process, const QString& field)
{
    const QString status = contentOf("/proc/" + process + "/status");
    return status.section('\n' + field + ':', 1).simplified().section(' ', 0, 0).toLongLong();
}

bool isSocket(const std::filesystem::directory_entry& descriptor)
{
    std::error_code closedMeanwhile;
    return descriptor.is_socket(closedMeanwhile);
}

/// Qt's global pool starts threads of its own, raster painting among others, and ends them after 30 s idle.
bool isOwnThread(const std::filesystem::directory_entry& task)
{
    return contentOf(QString::fromStdString(task.path() / "comm")).trimmed() != "Thread (pooled)";
}

} // namespace

Probe::Probe(int& argc, char** argv)
    : QApplication(argc, argv)
{
    setQuitOnLastWindowClosed(false);
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.addCaCertificate(QSslCertificate(given("certificate")));
    QSslConfiguration::setDefaultConfiguration(tls);
}

Probe::Frame Probe::frameAfter(const std::function<void()>& action, WidgetTest isAwaited)
{
    m_firstReadAt = 0;
    paintAfter(action, std::move(isAwaited));
    require(m_firstReadAt > 0, "no answer was seen to arrive");
    return {m_firstReadAt, m_paintedAt};
}

double Probe::timeToPaint(const std::function<void()>& action, WidgetTest isAwaited)
{
    const double startedAt = now();
    paintAfter(action, std::move(isAwaited));
    return m_paintedAt - startedAt;
}

void Probe::paintAfter(const std::function<void()>& action, WidgetTest isAwaited)
{
    QTimer patience;
    patience.setSingleShot(true);
    patience.start(30s);
    m_isAwaited = std::move(isAwaited);
    action();
    while (m_isAwaited && patience.isActive())
        processEvents(QEventLoop::WaitForMoreEvents);
    require(!m_isAwaited, "the awaited screen was never painted");
}

void Probe::waitForSilence()
{
    do
        QTest::qWait(300);
    while (m_firstReadAt.exchange(0) > 0);
}

void Probe::timePaintsOf(WidgetTest isTimed)
{
    m_isTimed = std::move(isTimed);
    m_longestPaint = 0;
}

bool Probe::notify(QObject* receiver, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (QThread::currentThread() != thread()) {
        if (type == QEvent::SockAct && m_firstReadAt == 0
            && static_cast<QSocketNotifier*>(receiver)->type() == QSocketNotifier::Read)
            m_firstReadAt = now();
        return QApplication::notify(receiver, event);
    }

    const bool isPaint = type == QEvent::Paint && receiver->isWidgetType();
    if (isPaint && m_isAwaited)
        m_isInAwaitedFrame |= m_isAwaited(static_cast<QWidget*>(receiver));
    const bool isTimed = isPaint && m_isTimed && m_isTimed(static_cast<QWidget*>(receiver));
    const double startedAt = now();
    const bool isHandled = QApplication::notify(receiver, event);
    if (isTimed)
        m_longestPaint = std::max(m_longestPaint, now() - startedAt);
    if ((type == QEvent::UpdateRequest || type == QEvent::Expose) && std::exchange(m_isInAwaitedFrame, false)) {
        m_paintedAt = now();
        m_isAwaited = nullptr;
    }
    return isHandled;
}

QByteArray given(const QString& name)
{
    return contentOf(qEnvironmentVariable("QUORVEX_BENCH_FOLDER") + '/' + name);
}

QJsonObject resources()
{
    const auto isChild = [](const QString& process) {
        return statusOf(process, "PPid") == QCoreApplication::applicationPid();
    };
    return {
        {"mebibytes", static_cast<double>(statusOf("self", "VmRSS")) / 1024},
        {"peakMebibytes", static_cast<double>(statusOf("self", "VmHWM")) / 1024},
        {"threads", qint64(std::ranges::count_if(std::filesystem::directory_iterator("/proc/self/task"), isOwnThread))},
        {"sockets", qint64(std::ranges::count_if(std::filesystem::directory_iterator("/proc/self/fd"), isSocket))},
        {"children", qint64(std::ranges::count_if(QDir("/proc").entryList({"[0-9]*"}, QDir::Dirs), isChild))}};
}

int report(const std::function<QJsonObject()>& scenario)
{
    try {
        std::cout << QJsonDocument(scenario()).toJson().toStdString();
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}

} // namespace quorvex::bench
