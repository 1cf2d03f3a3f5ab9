#pragma once

// The way from background work back to an object that lives on the main thread.

#include "Platform/Async/Promise.h"

#include <QObject>

namespace quorvex {

/// Takes `work` into the keeping of `owner`, and returns the trigger that runs it once from the event loop. The trigger
/// may be called from any thread, and does nothing once the owner is gone. `work` itself never leaves the main thread,
/// so it may capture anything that lives there.
[[nodiscard]] std::function<void()> bindToMain(QObject* owner, std::function<void()> work);

/// Runs `work` from the event loop, unless `owner` is destroyed first. `work` may destroy its owner.
void postToMain(QObject* owner, std::function<void()> work);

/// Calls `handler` on the main thread with the promise's outcome, unless `owner` is destroyed first.
/// Call it on the main thread. `handler` may destroy its owner.
template <class T>
void deliverOnMain(const Promise<T>& promise, QObject* owner, std::type_identity_t<Completion<T>> handler)
{
    auto outcome = std::make_shared<std::optional<Result<T>>>();
    auto trigger = bindToMain(owner, [outcome, handler = std::move(handler)] { handler(**outcome); });
    promise.alwaysTaking([outcome, trigger = std::move(trigger)](Result<T>&& result) {
        outcome->emplace(std::move(result));
        trigger();
    });
}

} // namespace quorvex
