/*
 * Corrects the device's time by an offset measured against the service. A sync starts a
 * measurement or joins the running one, its end stores the outcome, and readers get whatever
 * offset is stored, zero at first.
 */
#include "Services/TimeSync/ServerClock.h"

namespace quorvex {

ServerClock& ServerClock::shared()
{
    // Never destroyed: a measurement may end while the process exits.
    static auto* const clock = new ServerClock([] { return QDateTime::currentDateTimeUtc(); });
    return *clock;
}

ServerClock::ServerClock(DeviceClock deviceClock)
    : m_deviceClock(std::move(deviceClock))
{
}

QDateTime ServerClock::now() const
{
    const std::lock_guard lock(m_mutex);
    return m_deviceClock().addMSecs(m_offset.count());
}

Promise<Unit> ServerClock::syncIfNeeded(const Measurement& measure)
{
    constexpr qint64 pauseAfterFailure = 60'000;

    const std::lock_guard lock(m_mutex);
    if (m_measuring)
        return *m_measuring;
    if (m_isSynced || (m_lastFailed && m_lastFailed->msecsTo(m_deviceClock()) <= pauseAfterFailure))
        return Promise<Unit>::right({});
    // The lock is still held, so a measurement that ends on another thread waits until m_measuring
    // is set below.
    measure().always([this](const Result<quint64>& seconds) { didMeasure(seconds); });
    return m_measuring.emplace();
}

void ServerClock::reset()
{
    const std::lock_guard lock(m_mutex);
    m_offset = {};
    m_isSynced = false;
    m_lastFailed.reset();
}

void ServerClock::didMeasure(const Result<quint64>& seconds)
{
    constexpr quint64 endOfYear9999 = 253'402'300'799; // The last moment that the service's date texts can name.

    std::unique_lock lock(m_mutex);
    const QDateTime deviceTime = m_deviceClock();
    if (seconds.isRight() && seconds.right() <= endOfYear9999) {
        // With the service at 1000 s and the device at 998,500 ms, the offset is +1500 ms.
        m_offset = std::chrono::seconds(seconds.right()) - std::chrono::milliseconds(deviceTime.toMSecsSinceEpoch());
        m_isSynced = true;
        m_lastFailed.reset();
    } else {
        m_lastFailed = deviceTime;
    }
    const Promise<Unit> done = *std::exchange(m_measuring, std::nullopt);
    // Continuations may call back into the clock, and the mutex is not recursive.
    lock.unlock();
    done.resolveRight({});
}

} // namespace quorvex
