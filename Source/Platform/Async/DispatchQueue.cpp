#include "Platform/Async/DispatchQueue.h"

#include <QCoreApplication>
#include <QLoggingCategory>

#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <deque>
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

/// A fixed set of threads that take work as it comes, and for the library's pool one more that keeps the delayed work
/// until it is due. QThreadPool has no delayed work, and its locks are invisible to ThreadSanitizer.
///
/// Waking a sleeping thread costs tens of microseconds, so each task wakes at most one, and none when all are busy: the
/// first to finish takes it. The one woken is the one that fell asleep last, whose processor is the likeliest to be
/// awake still.
class ThreadPool final : public DispatchQueue {
public:
    /// The library's pool. Never destroyed, so that late callers find a stopped pool and not a dead one. Its threads
    /// end with the application object, while Qt is still whole, or at exit if there is none.
    static ThreadPool& instance()
    {
        static auto* const pool = stoppedAtExit<instance>(std::clamp(std::thread::hardware_concurrency(), 2U, 4U));
        return *pool;
    }

    /// The threads of long work, kept and stopped alike. They keep no delayed work, and give way to every other thread.
    static ThreadPool& ofLongWork()
    {
        static auto* const pool = stoppedAtExit<ofLongWork>(2, Kind::longWork);
        return *pool;
    }

    void async(Work work) override
    {
        const std::lock_guard lock(m_mutex);
        if (m_isStopped)
            return;
        ++m_tasks;
        enqueue(std::move(work));
    }

    void continueWith(Work work)
    {
        if (servedPool == this && !sequel)
            sequel = std::move(work);
        else
            async(std::move(work));
    }

    void asyncAt(Clock::time_point due, Work work)
    {
        const std::lock_guard lock(m_mutex);
        if (m_isStopped)
            return;
        ++m_tasks;
        if (due <= Clock::now()) {
            enqueue(std::move(work));
        } else if (m_delayed.empty() || due < m_delayed.begin()->first) {
            m_delayed.emplace(due, std::move(work));
            m_delayedChanged.notify_one();
        } else {
            m_delayed.emplace(due, std::move(work));
        }
    }

    [[nodiscard]] PoolCounts counts() const { return {.tasks = m_tasks, .wakeUps = m_wakeUps}; }

private:
    /// A thread of the pool while it has nothing to do.
    struct Sleeper {
        std::condition_variable wake;
        bool isWoken = false;
    };

    enum class Kind { pool, longWork };

    ThreadPool(unsigned threads, Kind kind)
    {
        for (unsigned i = 0; i < threads; ++i) {
            m_threads.emplace_back([this, kind] {
                if (kind == Kind::longWork)
                    giveWay();
                serve();
            });
        }
        if (kind == Kind::pool)
            m_threads.emplace_back([this] { keepDelayedWork(); });
    }

    template <ThreadPool& (*pool)()>
    static ThreadPool* stoppedAtExit(unsigned threads, Kind kind = Kind::pool)
    {
        qAddPostRoutine([] { pool().stop(); });
        std::atexit([] { pool().stop(); });
        return new ThreadPool(threads, kind);
    }

    /// A thread ten above another leaves it nine tenths of a processor that both want: the main thread, the pool and
    /// the network thread are served first. Linux keeps a nice value for each thread, which a new thread takes from the
    /// one that starts it, and which may differ from the main thread's; the step is taken from that value, up to the
    /// lowest priority, 19. An absolute 10 would be a rise for a thread niced above it, which only a privileged one may
    /// take.
    static void giveWay()
    {
        errno = 0;                                      // -1 is a nice value as well as the sign of a failure.
        const int own = ::getpriority(PRIO_PROCESS, 0); // A process id of 0 is the calling thread.
        const int nice = std::min(own + 10, 19);
        if (errno == 0 && ::setpriority(PRIO_PROCESS, 0, nice) == 0)
            return;
        const QString reason = qt_error_string(errno);
        static std::once_flag warned;
        std::call_once(warned, [&] {
            // Under the name that the library's log gives its categories; that log itself lies in a layer above.
            static const QLoggingCategory category("ru.zel.sdk.auth.Threads");
            qCWarning(category).noquote()
                << QString("The threads of long work could not step down to nice %1 (%2), and run level with the rest")
                       .arg(nice)
                       .arg(reason);
        });
    }

    void serve()
    {
        servedPool = this;
        while (const Work work = sequel ? std::exchange(sequel, nullptr) : takeWork())
            work();
    }

    /// Waits for work; gives nothing once the pool has stopped.
    Work takeWork()
    {
        std::unique_lock lock(m_mutex);
        Sleeper self;
        while (!m_isStopped) {
            if (!m_ready.empty()) {
                Work work = std::move(m_ready.front());
                m_ready.pop_front();
                return work;
            }
            // Another thread may have taken the work that this one was woken for.
            self.isWoken = false;
            m_sleepers.push_back(&self);
            while (!self.isWoken) {
                self.wake.wait(lock);
                ++m_wakeUps;
            }
        }
        return {};
    }

    /// Hands due work to the thread that fell asleep last, if none is awake to take it.
    void enqueue(Work work)
    {
        m_ready.push_back(std::move(work));
        if (m_sleepers.empty())
            return;
        Sleeper* const sleeper = m_sleepers.back();
        m_sleepers.pop_back();
        sleeper->isWoken = true;
        sleeper->wake.notify_one();
    }

    void keepDelayedWork()
    {
        std::unique_lock lock(m_mutex);
        while (!m_isStopped) {
            if (m_delayed.empty()) {
                m_delayedChanged.wait(lock);
                ++m_wakeUps;
            } else if (const auto due = m_delayed.begin()->first; due > Clock::now()) {
                m_delayedChanged.wait_until(lock, due);
                ++m_wakeUps;
            } else {
                enqueue(std::move(m_delayed.extract(m_delayed.begin()).mapped()));
            }
        }
    }

    void stop()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_isStopped = true;
            for (Sleeper* sleeper : std::exchange(m_sleepers, {})) {
                sleeper->isWoken = true;
                sleeper->wake.notify_one();
            }
            m_delayedChanged.notify_one();
        }
        for (std::thread& thread : std::exchange(m_threads, {})) {
            if (thread.get_id() == std::this_thread::get_id())
                thread.detach(); // The host called exit() from a completion.
            else
                thread.join();
        }
    }

    static inline thread_local const ThreadPool* servedPool = nullptr;
    static inline thread_local Work sequel;

    std::mutex m_mutex;
    std::deque<Work> m_ready;
    std::vector<Sleeper*> m_sleepers; ///< The one that fell asleep last at the back.
    std::multimap<Clock::time_point, Work> m_delayed;
    std::condition_variable m_delayedChanged;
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

DispatchQueue& DispatchQueue::background()
{
    return ThreadPool::ofLongWork();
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
    ThreadPool& pool = ThreadPool::instance();
    if (this == &pool)
        pool.asyncAt(due, std::move(work));
    else
        pool.asyncAt(due, [this, work = std::move(work)]() mutable { async(std::move(work)); });
}

} // namespace quorvex
