/*
 * Keeps one `Deployment` for the whole process behind a mutex; `current` returns a copy, which a
 * later `set` leaves alone.
 */
#include <Quorvex/Deployment.h>

#include <mutex>

namespace quorvex {
namespace {

struct SharedDeployment {
    std::mutex mutex;
    Deployment value;
};

SharedDeployment& sharedDeployment()
{
    static SharedDeployment shared;
    return shared;
}

} // namespace

void Deployment::set(Deployment deployment)
{
    SharedDeployment& shared = sharedDeployment();
    const std::lock_guard lock(shared.mutex);
    // The old value moves into the parameter, and so is destroyed after the unlock.
    std::swap(shared.value, deployment);
}

Deployment Deployment::current()
{
    SharedDeployment& shared = sharedDeployment();
    const std::lock_guard lock(shared.mutex);
    return shared.value;
}

} // namespace quorvex
