#include "Platform/Kit/KitFixture.h"
#include "Services/TimeSync/ServerClock.h"
#include "Support/FixedTime.h"
#include "UIComponents/Process/ExpirableProcessValidator.h"

namespace quorvex::test {
namespace {

using ExpiryTest = KitTest;

TEST_F(ExpiryTest, AProcessExpiresAtItsInstantByTheServicesClock)
{
    const QDateTime device = QDateTime::currentDateTimeUtc();
    const QDateTime service = device.addSecs(120);
    ServerClock::shared().reset();
    valueOf(ServerClock::shared().syncIfNeeded(
        [&] { return Promise<quint64>::right(static_cast<quint64>(service.toSecsSinceEpoch())); }));
    const ServerTimeProviderPtr measured = ServerTimeProviderFactory::makeProvider({});
    const auto stopped = std::make_shared<FixedTime>(service);
    const struct {
        const char* name;
        ServerTimeProviderPtr clock;
        QDateTime expireAt;
        bool isExpired;
    } cases[] = {
        {"at the instant", stopped, service, true},
        {"a millisecond before it", stopped, service.addMSecs(1), false},
        {"a second after it", stopped, service.addSecs(-1), true},
        {"a minute ahead of the device", measured, device.addSecs(60), true},
        {"a minute ahead of the service", measured, service.addSecs(60), false},
    };
    for (const auto& process : cases) {
        SCOPED_TRACE(process.name);
        ExpirableProcessValidator validator(*screen, nullptr,
                                            {{{}, {}, process.clock}, {ProcessType::login, "id"}, process.expireAt});
        EXPECT_EQ(validator.checkIfProcessExpired(), process.isExpired);
    }
    ServerClock::shared().reset();
}

} // namespace
} // namespace quorvex::test
