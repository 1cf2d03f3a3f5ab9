#include "Services/SessionProfiler/SessionProfilerFactory.h"

#include <Quorvex/Deployment.h>

namespace quorvex {
namespace {

class IdleSessionProfiler final : public SessionProfiler {
public:
    QString profileApp(EventType, const std::optional<QString>&, const QString& sessionId) override
    {
        return sessionId;
    }
};

} // namespace

std::shared_ptr<SessionProfiler> SessionProfilerFactory::makeProfiler()
{
    const std::shared_ptr<SessionProfiler> hosts = Deployment::current().sessionProfiler;
    return hosts ? hosts : std::make_shared<IdleSessionProfiler>();
}

} // namespace quorvex
