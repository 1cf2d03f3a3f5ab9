#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

// Clang warns where the object outlives the callable that it was made from; g++ has no such check.
#if defined(__has_cpp_attribute) && __has_cpp_attribute(clang::lifetimebound)
#define QUORVEX_LIFETIMEBOUND [[clang::lifetimebound]]
#else
#define QUORVEX_LIFETIMEBOUND
#endif

namespace quorvex {

/// A parameter for a callable that the function taking it calls before it returns, and never keeps: a request that is
/// sent at once, for example. It refers to the caller's callable without copying it, so a lambda given as one may
/// capture by reference.
///
/// What it guarantees: it is made only from a temporary callable, such as a lambda written as the argument, and
/// refers to it until the end of the full-expression that made it, the whole call. It cannot be copied, moved,
/// assigned or made with `new`, so a function that takes one cannot keep it.
///
/// What it cannot guarantee: standard C++ has no way to refuse a type as a variable or a member, so
/// `const CalledAtOnce<int()> r = [] { ... };` compiles with g++ and refers to a lambda that is gone once the
/// declaration ends; so do a member, a reference bound to one, and a holder that places it with the global `::new`,
/// such as `std::optional`. Clang refuses the variable and the member with `-Werror=dangling`. Use it only as the type
/// of a parameter.
template <class Signature>
class CalledAtOnce;

namespace detail {

template <class...>
constexpr bool isNever = false;

} // namespace detail

template <class R, class... Arguments>
class CalledAtOnce<R(Arguments...)> {
public:
    template <class Callable>
    requires(!std::is_same_v<
                 std::remove_cvref_t<Callable>,
                 CalledAtOnce> && std::is_invocable_r_v<R, const std::remove_reference_t<Callable>&, Arguments...>)
        CalledAtOnce(Callable&& callable QUORVEX_LIFETIMEBOUND)
        : m_callable(std::addressof(callable))
        , m_call([](const void* erased, Arguments... arguments) -> R {
            return (*static_cast<const std::remove_reference_t<Callable>*>(erased))(
                std::forward<Arguments>(arguments)...);
        })
    {
        static_assert(!std::is_lvalue_reference_v<Callable>,
                      "CalledAtOnce is made from a temporary callable, such as a lambda written as the argument, "
                      "and not from one with a name");
    }

    CalledAtOnce(const CalledAtOnce&) = delete;
    CalledAtOnce& operator=(const CalledAtOnce&) = delete;

    static void* operator new(std::size_t size)
    {
        static_assert(detail::isNever<R, Arguments...>, "CalledAtOnce on the heap would outlive its callable");
        return ::operator new(size);
    }

    static void* operator new[](std::size_t size)
    {
        static_assert(detail::isNever<R, Arguments...>, "CalledAtOnce on the heap would outlive its callable");
        return ::operator new[](size);
    }

    R operator()(Arguments... arguments) const { return m_call(m_callable, std::forward<Arguments>(arguments)...); }

private:
    const void* m_callable;
    R (*m_call)(const void*, Arguments...);
};

} // namespace quorvex

#undef QUORVEX_LIFETIMEBOUND
