#include "Platform/Async/DispatchQueue.h"

#include <QCoreApplication>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace quorvex {
namespace {

using Clock = std::chrono::steady_clock;

class MainQueue final : public DispatchQueue {
public:
    void async(Work work) override
    {
        auto* application = QCoreApplication::instance();
        if (!application)
            return;
        // Qt holds on to the work until `invokeMethod` returns. Were it run sooner, it would die on the posting thread.
        auto afterHandover = [work = std::move(work)] {
            std::unique_lock(handover).unlock();
            work();
        };
        const std::lock_guard lock(handover);
        QMetaObject::invokeMethod(application, std::move(afterHandover), Qt::QueuedConnection);
    }

private:
    static inline std::mutex handover;
};

/// A fixed set of threads that take work when it is due. QThreadPool has no delayed work, and its locks are invisible
/// to ThreadSanitizer.
class ThreadPool final : public DispatchQueue {
public:
    /// Never destroyed, so that late callers find a stopped pool and not a dead one. Its threads end with the
    /// application object, while Qt is still whole, or at exit if there is none.
    static ThreadPool& instance()
    {
        static auto* const pool = [] {
            qAddPostRoutine([] { instance().stop(); });
            std::atexit([] { instance().stop(); });
            return new ThreadPool;
        }();
        return *pool;
    }

    void async(Work work) override { schedule(Clock::now(), std::move(work)); }

    void continueWith(Work work)
    {
        if (isPoolThread && !sequel)
            sequel = std::move(work);
        else
            async(std::move(work));
    }

    [[nodiscard]] PoolCounts counts() const { return {.tasks = m_tasks, .wakeUps = m_wakeUps}; }

    void schedule(Clock::time_point due, Work work)
    {
        const std::lock_guard lock(m_mutex);
        if (m_isStopped)
            return;
        m_waiting.emplace(due, std::move(work));
        ++m_tasks;
        m_changed.notify_one();
    }

private:
    ThreadPool()
    {
        const unsigned count = std::clamp(std::thread::hardware_concurrency(), 2U, 4U);
        for (unsigned i = 0; i < count; ++i)
            m_threads.emplace_back([this] { serve(); });
    }

    void serve()
    {
        isPoolThread = true;
        while (const Work work = sequel ? std::exchange(sequel, nullptr) : takeDueWork())
            work();
    }

    /// Waits for the next work that is due; gives nothing once the pool has stopped.
    Work takeDueWork()
    {
        std::unique_lock lock(m_mutex);
        while (!m_isStopped) {
            if (m_waiting.empty()) {
                m_changed.wait(lock);
                ++m_wakeUps;
            } else if (const auto due = m_waiting.begin()->first; due > Clock::now()) {
                m_changed.wait_until(lock, due);
                ++m_wakeUps;
            } else {
                Work work = std::move(m_waiting.extract(m_waiting.begin()).mapped());
                if (!m_waiting.empty())
                    m_changed.notify_one(); // Another thread takes over the watch for the next deadline.
                return work;
            }
        }
        return {};
    }

    void stop()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_isStopped = true;
        }
        m_changed.notify_all();
        for (std::thread& thread : std::exchange(m_threads, {})) {
            if (thread.get_id() == std::this_thread::get_id())
                thread.detach(); // The host called exit() from a completion.
            else
                thread.join();
        }
    }

    static inline thread_local bool isPoolThread = false;
    static inline thread_local Work sequel;

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::multimap<Clock::time_point, Work> m_waiting;
    bool m_isStopped = false;
    std::vector<std::thread> m_threads;
    std::atomic<std::uint64_t> m_tasks = 0;
    std::atomic<std::uint64_t> m_wakeUps = 0;
};

} // namespace

DispatchQueue& DispatchQueue::main()
{
    static MainQueue queue;
    return queue;
}

DispatchQueue& DispatchQueue::global()
{
    return ThreadPool::instance();
}

void DispatchQueue::continueWith(Work work)
{
    ThreadPool::instance().continueWith(std::move(work));
}

DispatchQueue::PoolCounts DispatchQueue::poolCounts()
{
    return ThreadPool::instance().counts();
}

void DispatchQueue::asyncAfter(std::chrono::milliseconds delay, Work work)
{
    // The clock counts nanoseconds in 64 bits; a century fits, and is for ever to any caller.
    constexpr std::chrono::milliseconds longest = std::chrono::years(100);
    const auto due = Clock::now() + std::clamp(delay, std::chrono::milliseconds::zero(), longest);
    ThreadPool::instance().schedule(due, [this, work = std::move(work)]() mutable { async(std::move(work)); });
}

} // namespace quorvex
