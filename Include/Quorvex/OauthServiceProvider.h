#pragma once

#include <Quorvex/RawValue.h>

#include <array>

namespace quorvex {

/// An outside identity provider. One that this version does not know reads as `unknown`.
enum class OauthServiceProvider { apple, sber, vk, esia, unknown };

constexpr auto rawValues(OauthServiceProvider)
{
    return std::array{"Apple", "Sber", "Vk", "Esia", "unknown"};
}

inline constexpr std::array allOauthServiceProviders{OauthServiceProvider::apple, OauthServiceProvider::sber,
                                                     OauthServiceProvider::vk, OauthServiceProvider::esia,
                                                     OauthServiceProvider::unknown};

/// What the host obtained from VK ID.
struct SilentToken {
    QString code;
    QString uuid;
};

/// What the host obtained from the state identity provider.
struct EsiaAuth {
    QString state;
    QString code;
};

} // namespace quorvex
