#pragma once

#include "Platform/Async/Promise.h"

namespace quorvex {

/// Calls an operation that takes a completion last, and gives its outcome as a promise.
template <class T, class Owner, class Operation, class... Arguments>
[[nodiscard]] Promise<T> promiseOf(const Owner& owner, Operation operation, const Arguments&... arguments)
{
    Promise<T> promise;
    (owner.*operation)(arguments..., [promise](const Result<T>& result) { promise.resolve(result); });
    return promise;
}

} // namespace quorvex
