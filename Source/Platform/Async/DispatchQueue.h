#pragma once

#include <chrono>
#include <functional>

namespace quorvex {

/// A place where work runs later: the application's main thread, or the library's thread pool.
/// Both may be used from any thread. Work must not throw.
class DispatchQueue {
public:
    using Work = std::function<void()>;

    /// Runs work in order from the application's event loop.
    static DispatchQueue& main();

    /// Runs work concurrently and in no particular order. Work must not block on other work.
    static DispatchQueue& global();

    virtual void async(Work work) = 0;

    /// Runs `work` no earlier than `delay` from now by the monotonic clock. A negative delay counts as zero.
    void asyncAfter(std::chrono::milliseconds delay, Work work);

protected:
    virtual ~DispatchQueue() = default;
};

} // namespace quorvex
