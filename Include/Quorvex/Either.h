#pragma once

#include <utility>
#include <variant>

namespace quorvex {

/// The value of an operation that has nothing to return but its success.
using Unit = std::monostate;

/// One of two values: by convention a failure on the left, or a result on the right.
template <class Left, class Right>
class Either {
public:
    Either(Left left)
        : m_side(std::in_place_index<0>, std::move(left))
    {
    }

    Either(Right right)
        : m_side(std::in_place_index<1>, std::move(right))
    {
    }

    [[nodiscard]] bool isLeft() const { return m_side.index() == 0; }
    [[nodiscard]] bool isRight() const { return m_side.index() == 1; }

    /// Each throws `std::bad_variant_access` when the other side is held. Of an Either about to go, the side is moved.
    [[nodiscard]] const Left& left() const& { return std::get<0>(m_side); }
    [[nodiscard]] const Right& right() const& { return std::get<1>(m_side); }
    [[nodiscard]] Left&& left() && { return std::get<0>(std::move(m_side)); }
    [[nodiscard]] Right&& right() && { return std::get<1>(std::move(m_side)); }

private:
    std::variant<Left, Right> m_side;
};

} // namespace quorvex
