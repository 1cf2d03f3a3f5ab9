/*
 * Checks the providers against the sandbox's "/unix-time", whose clock is shifted so that a learnt
 * offset shows. Providers share one process-wide clock, so each round starts by resetting it, and
 * the first two tests reset it again at the end. Rounds repeat until a sync gets through, at most
 * 59 or 60 times.
 */
#include "Platform/System/SignificantTimeChange.h"
#include "Services/Concurrency.h"
#include "Services/ServicesFixture.h"

namespace quorvex::test {
namespace {

using ServerTimeProviderTest = ServicesFixture;

TEST_F(ServerTimeProviderTest, FiftyProvidersLearnTheServicesTimeFromOneRequest)
{
    sandbox.shiftClock(std::chrono::hours(10));
    // One hour short of the shift, so the time that the test itself takes cannot spoil the
    // comparison.
    const QDateTime ahead = QDateTime::currentDateTimeUtc().addSecs(9 * 3600);
    int rounds = 0; // On a busy machine a request may miss its time-out.
    bool isSynced = false;
    while (!isSynced && ++rounds < 60) {
        resetSharedClock();
        isSynced = true;
        for (const auto& provider : fromFiftyThreads([&] { return ServerTimeProviderFactory::makeProvider(config); }))
            isSynced &= valueOf(provider->getDateSyncing()) > ahead && provider->getDate() > ahead;
    }
    EXPECT_TRUE(isSynced);
    EXPECT_LE(requestCount("/unix-time"), rounds);
    resetSharedClock();
}

TEST_F(ServerTimeProviderTest, ATimeChangeForgetsTheOffsetAndTheNextRequestMeasuresItAgain)
{
    sandbox.shiftClock(std::chrono::hours(10));
    const auto hoursAhead = [](const QDateTime& date) {
        // Rounds to whole hours: 35,990 seconds are 9.997 hours and count as 10.
        return std::lround(QDateTime::currentDateTimeUtc().secsTo(date) / 3600.0);
    };
    const auto provider = ServerTimeProviderFactory::makeProvider(config);
    bool isMeasuredAgain = false;
    for (int round = 0; !isMeasuredAgain && round < 60; ++round) { // On a busy machine a request may miss its time-out.
        resetSharedClock();
        // Seeds 20 hours, so that the old offset (20), none (0) and the sandbox's (10) can be told
        // apart.
        valueOf(ServerClock::shared().syncIfNeeded(
            [] { return Promise<quint64>::right(QDateTime::currentSecsSinceEpoch() + 20 * 3600); }));
        ASSERT_EQ(hoursAhead(provider->getDate()), 20);

        // While this answer is held, the provider can be seen with its offset already forgotten.
        const auto held = sandbox.script({.pathSuffix = "/unix-time", .hold = true});
        SignificantTimeChange::shared().notify();
        ASSERT_TRUE(waitUntil([&] { return sandbox.wasReached(held); }));
        EXPECT_EQ(hoursAhead(provider->getDate()), 0);
        sandbox.release(held);
        isMeasuredAgain = hoursAhead(valueOf(provider->getDateSyncing())) == 10;
    }
    EXPECT_TRUE(isMeasuredAgain);
    resetSharedClock();
}

TEST_F(ServerTimeProviderTest, ReleasingAProviderCancelsItsWait)
{
    const auto measurement = holdSharedClock();
    // The temporary pointer to the provider goes at the end of this statement, while the
    // measurement is still unresolved.
    const auto date = ServerTimeProviderFactory::makeProvider(config)->getDateSyncing();
    measurement.resolveLeft(PromiseError::cancel);
    EXPECT_TRUE(errorOf(date).is(PromiseError::cancel));
}

} // namespace
} // namespace quorvex::test
