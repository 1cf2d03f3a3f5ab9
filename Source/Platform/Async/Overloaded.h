#pragma once

#include <utility>
#include <variant>

namespace quorvex {

/// Several lambdas as one overloaded callable.
template <class... Cases>
struct Overloaded : Cases... {
    using Cases::operator()...;
};

/// Calls the one of `cases` that takes the alternative which `value` holds.
template <class Variant, class... Cases>
decltype(auto) match(const Variant& value, Cases... cases)
{
    return std::visit(Overloaded<Cases...>{std::move(cases)...}, value);
}

} // namespace quorvex
