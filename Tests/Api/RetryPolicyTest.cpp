/*
 * Drives the retry policy with promises that are already settled, without a server.
 */
#include "Api/Errors/StatusErrors.h"
#include "Api/Session/Retry.h"
#include "Support/Waiting.h"

#include <gtest/gtest.h>

namespace quorvex::test {
namespace {

Promise<int> succeedAfter(int retries, qint64 retryAfter = 0)
{
    if (retries == 0)
        return Promise<int>::right(7);
    return retryIfNeeded(Promise<int>::left(AcceptedError{.retryAfter = retryAfter}),
                         [retries] { return succeedAfter(retries - 1); });
}

TEST(RetryPolicy, ALongRunKeepsTheStackFlatAndAHugeIntervalDoesNotWrapAround)
{
    // A wrapped interval would fire at once and settle race with 7 while the long run is awaited,
    // before the 0 below.
    const Promise<int> race;
    succeedAfter(1, std::numeric_limits<qint64>::max()).forwardTo(race);
    EXPECT_EQ(valueOf(succeedAfter(20'000)), 7);
    race.resolveRight(0);
    EXPECT_EQ(valueOf(race), 0);
}

} // namespace
} // namespace quorvex::test
