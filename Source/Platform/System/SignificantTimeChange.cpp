/*
 * Notices jumps of the wall clock by comparing successive readings of its lead over the steady
 * clock. A task on the global queue checks the shared instance and schedules itself again every
 * three seconds. A jump leads from check to notify, which calls the observers still held by their
 * owners. The mutex guards the last reading and the list, and is free again before an observer
 * runs.
 */
#include "Platform/System/SignificantTimeChange.h"

#include "Platform/Async/DispatchQueue.h"

#include <utility>

namespace quorvex {
namespace {

using namespace std::chrono_literals;

std::chrono::milliseconds readRealClocks()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch() - steady_clock::now().time_since_epoch());
}

void keepChecking(SignificantTimeChange* change)
{
    DispatchQueue::global().asyncAfter(3s, [change] {
        change->check();
        keepChecking(change);
    });
}

} // namespace

SignificantTimeChange& SignificantTimeChange::shared()
{
    // Never destroyed: a check may run while the process exits.
    static auto* const shared = [] {
        auto* change = new SignificantTimeChange(readRealClocks);
        keepChecking(change);
        return change;
    }();
    return *shared;
}

SignificantTimeChange::SignificantTimeChange(Gauge gauge)
    : m_gauge(std::move(gauge))
    , m_lastReading(m_gauge())
{
}

SignificantTimeChange::Observation SignificantTimeChange::observe(std::function<void()> observer)
{
    auto observation = std::make_shared<const std::function<void()>>(std::move(observer));
    const std::lock_guard lock(m_mutex);
    std::erase_if(m_observers, [](const auto& kept) { return kept.expired(); });
    m_observers.push_back(observation);
    return observation;
}

void SignificantTimeChange::check()
{
    {
        const std::lock_guard lock(m_mutex);
        const auto reading = m_gauge();
        // The reading is stored even when nothing is reported, so slow drift does not add up: two
        // steps of 1.5 s stay silent, one of 2 s is reported.
        if (std::chrono::abs(reading - std::exchange(m_lastReading, reading)) < 2s)
            return;
    }
    notify();
}

void SignificantTimeChange::notify()
{
    std::unique_lock lock(m_mutex);
    // Calling from a copy lets an observer call observe itself, which would deadlock if the mutex
    // were still held.
    const auto observers = m_observers;
    lock.unlock();
    for (const auto& kept : observers) {
        if (const Observation observer = kept.lock())
            (*observer)();
    }
}

} // namespace quorvex
