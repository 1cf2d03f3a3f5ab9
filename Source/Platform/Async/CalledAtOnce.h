#pragma once

#include <type_traits>
#include <utility>

namespace quorvex {

/// A parameter for a callable that the function taking it calls before it returns, and never keeps: a request that is
/// sent at once, for example. It refers to the caller's callable without copying it, and can be neither
/// copied nor moved, so nothing can store it; a lambda given as one may therefore capture by reference.
template <class Signature>
class CalledAtOnce;

template <class R, class... Arguments>
class CalledAtOnce<R(Arguments...)> {
public:
    template <class Callable>
    requires(!std::is_same_v<Callable, CalledAtOnce> && std::is_invocable_r_v<R, const Callable&, Arguments...>)
        CalledAtOnce(const Callable& callable)
        : m_callable(&callable)
        , m_call([](const void* erased, Arguments... arguments) -> R {
            return (*static_cast<const Callable*>(erased))(std::forward<Arguments>(arguments)...);
        })
    {
    }

    CalledAtOnce(const CalledAtOnce&) = delete;
    CalledAtOnce& operator=(const CalledAtOnce&) = delete;

    R operator()(Arguments... arguments) const { return m_call(m_callable, std::forward<Arguments>(arguments)...); }

private:
    const void* m_callable;
    R (*m_call)(const void*, Arguments...);
};

} // namespace quorvex
