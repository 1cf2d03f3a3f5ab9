#pragma once

#include "Platform/Async/Promise.h"

#include <QDateTime>

#include <chrono>
#include <mutex>

namespace quorvex {

/// The offset between the service's clock and the device's, and the rules for measuring it: one measurement at a time,
/// none once it is known, and none for a minute after a failure. Thread-safe.
class ServerClock {
public:
    using DeviceClock = std::function<QDateTime()>;
    /// Asks the service for its time in seconds since 1970.
    using Measurement = std::function<Promise<quint64>()>;

    /// The one clock of the process.
    static ServerClock& shared();

    /// It must outlive the measurements that it starts.
    explicit ServerClock(DeviceClock deviceClock);

    [[nodiscard]] QDateTime now() const;

    /// Succeeds when any measurement that is due has ended, well or badly.
    Promise<Unit> syncIfNeeded(const Measurement& measure);

    /// Forgets what was measured, because the device's clock has jumped.
    void reset();

private:
    void didMeasure(const Result<quint64>& seconds);

    const DeviceClock m_deviceClock;
    mutable std::mutex m_mutex;
    std::chrono::milliseconds m_offset{0};
    bool m_isSynced = false;
    std::optional<QDateTime> m_lastFailed;
    std::optional<Promise<Unit>> m_measuring;
};

} // namespace quorvex
