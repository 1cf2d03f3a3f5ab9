#pragma once

// How long a thread has run: a clock that load on the machine does not stretch.

#include <chrono>
#include <ctime>

namespace quorvex {

using ThreadTime = std::chrono::duration<double, std::milli>;

/// The time that the calling thread has run on a processor so far. Any thread.
inline ThreadTime threadTime()
{
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

} // namespace quorvex
