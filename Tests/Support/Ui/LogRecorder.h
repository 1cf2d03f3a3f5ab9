#pragma once

#include <QStringList>

#include <mutex>

namespace quorvex::test {

/// Takes all that any thread logs through Qt, for as long as it lives.
class LogRecorder {
public:
    LogRecorder()
        : m_previous(qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
            const std::lock_guard lock(s_mutex);
            s_entries << message;
        }))
    {
    }

    ~LogRecorder()
    {
        qInstallMessageHandler(m_previous);
        take();
    }

    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    /// The entries since the last call.
    QStringList take()
    {
        const std::lock_guard lock(s_mutex);
        return std::exchange(s_entries, {});
    }

private:
    static inline std::mutex s_mutex;
    static inline QStringList s_entries;
    QtMessageHandler m_previous;
};

} // namespace quorvex::test
