#include "Api/ApiMethods/AnonymousMethods.h"
#include "Api/Session/Retry.h"
#include "Platform/Async/WhileAlive.h"
#include "Platform/System/UserDefaults.h"

#include <Quorvex/InstallationIdService.h>

namespace quorvex {
namespace {

constexpr const char* installationIdKey = "zel.sdk.auth.installationId";

class InstallationIdServiceImpl final : public InstallationIdService,
                                        public std::enable_shared_from_this<InstallationIdServiceImpl> {
public:
    explicit InstallationIdServiceImpl(ApiSessionPtr session)
        : m_session(std::move(session))
    {
    }

    void getInstallationId(Completion<QString> completion) const override
    {
        const Promise<Unit> done;
        const Promise<QString> identifier = turnBefore(done).flatMap(
            whileAlive(weak_from_this(), [](const auto& self, Unit) { return self.storedOrFetched(); }));
        identifier.always(std::move(completion));
        identifier.always([done](const auto&) { done.resolveRight({}); });
    }

private:
    /// Calls wait in line, each for the end of the one before it, so that only the first has to ask the service.
    Promise<Unit> turnBefore(const Promise<Unit>& done) const
    {
        const std::lock_guard lock(m_mutex);
        return std::exchange(m_lastInLine, done);
    }

    Promise<QString> storedOrFetched() const
    {
        if (const std::optional<QString> stored = UserDefaults::string(installationIdKey))
            return Promise<QString>::right(*stored);
        return sendWithRetry(m_session, InstallationIdentifier::Method{})
            .map([weak = weak_from_this()](const InstallationIdentifier& answer) {
                if (!weak.expired())
                    UserDefaults::set(installationIdKey, answer.value);
                return answer.value;
            });
    }

    ApiSessionPtr m_session;
    mutable std::mutex m_mutex;
    mutable Promise<Unit> m_lastInLine = Promise<Unit>::right({});
};

} // namespace

std::shared_ptr<InstallationIdService> InstallationIdServiceFactory::makeService(const Config& config)
{
    return std::make_shared<InstallationIdServiceImpl>(ApiSessionFactory::makeSession(config));
}

} // namespace quorvex
