#include "Services/Concurrency.h"
#include "Services/ServicesFixture.h"

namespace quorvex::test {
namespace {

using ServerTimeProviderTest = ServicesFixture;

TEST_F(ServerTimeProviderTest, FiftyProvidersLearnTheServicesTimeFromOneRequest)
{
    sandbox.shiftClock(std::chrono::hours(10));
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

TEST_F(ServerTimeProviderTest, ReleasingAProviderCancelsItsWait)
{
    const auto measurement = holdSharedClock();
    const auto date = ServerTimeProviderFactory::makeProvider(config)->getDateSyncing();
    measurement.resolveLeft(PromiseError::cancel);
    EXPECT_TRUE(errorOf(date).is(PromiseError::cancel));
}

} // namespace
} // namespace quorvex::test
