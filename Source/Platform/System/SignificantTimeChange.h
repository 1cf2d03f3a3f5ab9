#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace quorvex {

/// Tells its observers when the wall clock has jumped against the monotonic one: it was set, or the machine slept.
/// Thread-safe.
class SignificantTimeChange {
public:
    /// How far the wall clock is ahead of the monotonic one.
    using Gauge = std::function<std::chrono::milliseconds()>;
    /// The observer is called for as long as this is kept.
    using Observation = std::shared_ptr<const std::function<void()>>;

    /// The one for the real clocks, which checks them every few seconds on the global queue.
    static SignificantTimeChange& shared();

    explicit SignificantTimeChange(Gauge gauge);

    /// Observers are called in the order in which they came, on the thread that checks.
    [[nodiscard]] Observation observe(std::function<void()> observer);

    /// Calls the observers if the clock has jumped since the last check.
    void check();
    /// Calls the observers as a jump does.
    void notify();

private:
    const Gauge m_gauge;
    std::mutex m_mutex;
    std::chrono::milliseconds m_lastReading;
    std::vector<Observation::weak_type> m_observers;
};

} // namespace quorvex
