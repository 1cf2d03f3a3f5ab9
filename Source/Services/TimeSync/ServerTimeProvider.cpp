#include "Services/TimeSync/ServerTimeProvider.h"

#include "Api/ApiMethods/AnonymousMethods.h"
#include "Api/Session/ApiSessionFactory.h"
#include "Platform/Async/WhileAlive.h"
#include "Platform/System/SignificantTimeChange.h"
#include "Services/TimeSync/ServerClock.h"

namespace quorvex {
namespace {

Promise<Unit> syncTimeIfNeeded(const ApiSessionPtr& session)
{
    return ServerClock::shared().syncIfNeeded(
        [&] { return session->perform(UnixTime::Method{}).responsePromise().map(&UnixTime::value); });
}

class ServerTimeProviderImpl final : public ServerTimeProvider,
                                     public std::enable_shared_from_this<ServerTimeProviderImpl> {
public:
    explicit ServerTimeProviderImpl(const ApiSessionPtr& session)
        : m_session(session)
        , m_timeChange(SignificantTimeChange::shared().observe([session] { syncTimeIfNeeded(session); }))
    {
        syncTimeIfNeeded(m_session);
    }

    QDateTime getDate() const override { return ServerClock::shared().now(); }

    Promise<QDateTime> getDateSyncing() const override
    {
        return syncTimeIfNeeded(m_session).flatMap(
            whileAlive(weak_from_this(),
                       [](const ServerTimeProvider& self, Unit) { return Promise<QDateTime>::right(self.getDate()); }));
    }

private:
    ApiSessionPtr m_session;
    SignificantTimeChange::Observation m_timeChange;
};

} // namespace

ServerTimeProviderPtr ServerTimeProviderFactory::makeProvider(const Config& config)
{
    // The offset outlives the providers, so its reset must too. Being the first observer, it runs before they measure.
    static const auto resetting = SignificantTimeChange::shared().observe([] { ServerClock::shared().reset(); });

    // Every client token waits for the measurement, so a slow server must not hold it up for long.
    return std::make_shared<ServerTimeProviderImpl>(
        ApiSessionFactory::makeSession(config, {.requestTimeout = std::chrono::seconds(1)}));
}

} // namespace quorvex
