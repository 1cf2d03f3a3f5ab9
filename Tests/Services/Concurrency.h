#pragma once

#include "Services/TimeSync/ServerClock.h"
#include "Support/Waiting.h"

#include <future>

namespace quorvex::test {

/// What `call` returns on each of fifty threads.
template <class Call>
auto fromFiftyThreads(const Call& call)
{
    std::vector<std::future<decltype(call())>> running(50);
    for (auto& future : running)
        future = std::async(std::launch::async, call);
    std::vector<decltype(call())> results;
    for (auto& future : running)
        results.push_back(future.get());
    return results;
}

/// Throws if the pool has no thread left for new work.
inline void expectPoolIsFree()
{
    valueOf(Promise<Unit>::right({}));
}

/// Makes the process's clock forget what earlier tests have measured.
inline void resetSharedClock()
{
    valueOf(ServerClock::shared().syncIfNeeded(&Promise<quint64>::canceling));
    ServerClock::shared().reset();
}

/// Keeps everything that needs the server's time waiting until the result is settled.
inline Promise<quint64> holdSharedClock()
{
    resetSharedClock();
    Promise<quint64> measurement;
    ServerClock::shared().syncIfNeeded([&] { return measurement; });
    return measurement;
}

} // namespace quorvex::test
