#pragma once

#include "Flows/FlowTest.h"
#include "Services/Account/AccountPromises.h"

namespace quorvex::test {

/// A journey whose requests can be kept in flight.
class HoldingFixture : public FlowTest {
protected:
    /// Does `action`, and waits until the request that follows from it is held at the service.
    sandbox::ScriptId holding(const std::string& suffix, const std::function<void()>& action)
    {
        const sandbox::ScriptId held = sandbox.script({.pathSuffix = suffix, .hold = true});
        action();
        user.waitUntil([&] { return sandbox.wasReached(held); }, "a request to " + q(suffix));
        return held;
    }

    /// Returns once the answers to the requests held so far have had a whole round trip's time to arrive.
    void releaseAndLetAnswersArrive()
    {
        sandbox.clearScripts();
        const auto service = AccountServiceFactory::makeService(config);
        valueOf(fetchAccount(*service, q(sandbox.issueToken(sandbox::uids::withProviders))));
    }

    void destroySheet() { delete sheet->window(); }
};

} // namespace quorvex::test
