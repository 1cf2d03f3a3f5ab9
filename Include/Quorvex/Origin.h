#pragma once

#include <Quorvex/RawValue.h>

#include <array>

namespace quorvex {

/// The Zelvanta product that starts a flow, or that an account uses.
enum class Origin { wallet, checkout, corporateBanking };

constexpr auto rawValues(Origin)
{
    return std::array{"Wallet", "Checkout", "CorporateBanking"};
}

} // namespace quorvex
