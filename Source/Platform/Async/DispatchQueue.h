#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace quorvex {

/// A place where work runs later: the application's main thread, the library's thread pool, or the threads of long
/// work. Each may be used from any thread. Work must not throw.
class DispatchQueue {
public:
    using Work = std::function<void()>;

    /// Runs work in order from the application's event loop.
    static DispatchQueue& main();

    /// Runs work concurrently and in no particular order. Work must not block on other work.
    static DispatchQueue& global();

    /// Runs work that may take long, such as decoding a picture, two at a time and in the order given, on threads of
    /// its own that give way to all others. So no work of the other queues waits behind it. Work must not block on
    /// other work.
    static DispatchQueue& background();

    virtual void async(Work work) = 0;

    /// Like `global().async`, for pool work that is about to return: its own thread runs `work` next, and no other has
    /// to wake up. Nothing that may block, such as a host's callback, may follow the call.
    static void continueWith(Work work);

    /// Runs `work` no earlier than `delay` from now by the monotonic clock. A negative delay counts as zero.
    void asyncAfter(std::chrono::milliseconds delay, Work work);

    /// What the pool has done so far, for measurements.
    struct PoolCounts {
        std::uint64_t tasks = 0;   ///< Given to it, less those that `continueWith` kept on their own thread.
        std::uint64_t wakeUps = 0; ///< Of a sleeping thread, for whatever reason.
    };
    static PoolCounts poolCounts();

protected:
    virtual ~DispatchQueue() = default;
};

} // namespace quorvex
