#include "Modules/ConfirmData/ResendCountdown.h"

namespace quorvex {

QString formatRemainingTime(std::chrono::milliseconds remaining)
{
    const qint64 seconds = std::chrono::ceil<std::chrono::seconds>(remaining).count();
    return QString::asprintf("%02lld:%02lld", seconds / 60, seconds % 60);
}

ResendCountdown::ResendCountdown(ServerTimeProviderPtr clock, OnTick onTick)
    : m_clock(std::move(clock))
    , m_onTick(std::move(onTick))
{
    m_timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { handleTimerTick(); });
}

void ResendCountdown::restartTimer(const QDateTime& possibleResendTime)
{
    m_possibleResendTime = possibleResendTime;
    m_timer.start(std::chrono::seconds(1));
    handleTimerTick();
}

void ResendCountdown::handleTimerTick()
{
    // Read from the clock each time: ticks may be late, and the clock may have been corrected since the last one.
    const std::chrono::milliseconds remaining(m_clock->getDate().msecsTo(m_possibleResendTime));
    if (remaining.count() > 0)
        return m_onTick(formatRemainingTime(remaining));
    m_timer.stop();
    m_onTick(std::nullopt);
}

} // namespace quorvex
