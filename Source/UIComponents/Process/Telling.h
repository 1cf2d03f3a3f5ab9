#pragma once

// The one way to an output, a delegate or an owner that may have gone: tell it only if it still exists.

#include <Quorvex/Ui/Referable.h>

#include <QPointer>

#include <concepts>
#include <functional>
#include <memory>

namespace quorvex {
namespace telling_detail {

template <class T>
T* find(T* target)
{
    return target;
}

template <class T>
T* find(const WeakRef<T>& target)
{
    return target.get();
}

template <class T>
T* find(const QPointer<T>& target)
{
    return target.data();
}

template <class T>
std::shared_ptr<T> find(const std::weak_ptr<T>& target)
{
    return target.lock();
}

template <class T>
std::shared_ptr<T> find(const std::shared_ptr<T>& target)
{
    return target;
}

template <std::invocable Finder>
auto find(const Finder& finder)
{
    return find(finder());
}

} // namespace telling_detail

/// Calls `operation` of `target` with `arguments`, if the target still exists. `target` is a `WeakRef`, a `QPointer`,
/// a smart or plain pointer, or a function that gives one of these at the time of the call. What a `shared_ptr` holds
/// lasts through the call, even if the call lets go of it elsewhere.
template <class Target, class Operation, class... Arguments>
void tell(const Target& target, Operation operation, Arguments&&... arguments)
{
    if (const auto found = telling_detail::find(target))
        std::invoke(operation, *found, std::forward<Arguments>(arguments)...);
}

/// A handler that tells `target` when it is called: `bound` first, then the arguments of the call.
template <class Target, class Operation, class... Bound>
auto telling(Target target, Operation operation, Bound... bound)
{
    return [target = std::move(target), operation, bound...](const auto&... arguments) {
        tell(target, operation, bound..., arguments...);
    };
}

} // namespace quorvex
