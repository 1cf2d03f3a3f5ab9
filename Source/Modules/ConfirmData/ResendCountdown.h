#pragma once

#include "Services/TimeSync/ServerTimeProvider.h"

#include <QTimer>

#include <chrono>

namespace quorvex {

/// Minutes and seconds, as in "01:05". A second that has begun counts, so that a wait never reads as "00:00".
[[nodiscard]] QString formatRemainingTime(std::chrono::milliseconds remaining);

/// Counts down, on the service's clock, to the moment from which a new code may be asked for.
class ResendCountdown {
public:
    /// Receives the time that is left, and at the end nothing.
    using OnTick = std::function<void(const std::optional<QString>&)>;

    ResendCountdown(ServerTimeProviderPtr clock, OnTick onTick);

    /// Replaces a countdown that runs. The first tick comes at once.
    void restartTimer(const QDateTime& possibleResendTime);

private:
    void handleTimerTick();

    ServerTimeProviderPtr m_clock;
    OnTick m_onTick;
    QDateTime m_possibleResendTime;
    QTimer m_timer;
};

} // namespace quorvex
