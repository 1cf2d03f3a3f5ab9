/*
 * Drives a ServerClock from a device time that the test sets by hand and a measurement that it
 * answers itself. `sync` counts how often the clock asks for a measurement, and `offset` reads how
 * far the clock stands from the device.
 */
#include "Services/Concurrency.h"

#include <gtest/gtest.h>

#include <atomic>

namespace quorvex::test {
namespace {

class ServerClockTest : public testing::Test {
protected:
    Promise<Unit> sync(const Promise<quint64>& answer)
    {
        return clock.syncIfNeeded([&] {
            ++measurements;
            return answer;
        });
    }

    qint64 offset() const { return clock.now().toMSecsSinceEpoch() - device; }

    std::atomic<qint64> device = 1'000'000;
    std::atomic<int> measurements = 0;
    ServerClock clock{[this] { return QDateTime::fromMSecsSinceEpoch(device, Qt::UTC); }};
};

TEST_F(ServerClockTest, FiftyCallersShareOneMeasurementThatLastsUntilAReset)
{
    const Promise<quint64> answer;
    // Each call reads the offset after its own sync, so a caller that resumed too early would see
    // 0.
    const auto calls = fromFiftyThreads([&] { return sync(answer).map([&](Unit) { return offset(); }); });
    expectPoolIsFree();
    EXPECT_EQ(offset(), 0);

    device += 500;
    // The answer is in seconds: 5,000,000 ms less the device's 1,000,500 gives 3,999,500.
    answer.resolveRight(5'000);
    for (const auto& call : calls)
        EXPECT_EQ(valueOf(call), 3'999'500);
    device += 3'600'000;
    valueOf(sync(Promise<quint64>::right(0)));
    EXPECT_EQ(offset(), 3'999'500);
    EXPECT_EQ(measurements, 1);

    clock.reset();
    EXPECT_EQ(offset(), 0);
    valueOf(sync(Promise<quint64>::right(0)));
    EXPECT_EQ(clock.now().toMSecsSinceEpoch(), 0);
}

TEST_F(ServerClockTest, AFailureOrAnImpossibleTimePausesMeasuringForAMinute)
{
    for (const auto& failure :
         {Promise<quint64>::canceling(), Promise<quint64>::right(~0ULL), Promise<quint64>::right(1ULL << 62)}) {
        clock.reset();
        measurements = 0;
        valueOf(sync(failure));
        // Exactly 60,000 ms later the pause still holds; the one further millisecond below ends
        // it.
        device += 60'000;
        valueOf(sync(failure));
        EXPECT_EQ(measurements, 1);
        EXPECT_EQ(offset(), 0);

        ++device;
        valueOf(sync(failure));
        EXPECT_EQ(measurements, 2);
    }
}

} // namespace
} // namespace quorvex::test
