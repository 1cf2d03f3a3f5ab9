#pragma once

#include "Platform/System/Localized.h"

namespace quorvex::AccounNotConnectedTexts {

struct Provider {
    Localized screenTitle;
    Localized text;
    Localized socialAccountTitle;
};

/// The title and the text stand in the strings table.
constexpr Provider apple{
    {"AppleAccounNotConnected.ScreenTitle", ""},
    {"AppleAccounNotConnected.text", ""},
    {"AppleAccounNotConnected.socialAccountTitle", "Apple ID"},
};
constexpr Provider sber{
    {"SberAccounNotConnected.ScreenTitle", "Нужно привязать Cбер ID к кошельку"},
    {"SberAccounNotConnected.text", "Для этого войдите в\u00A0свой кошелёк или\u00A0создайте новый. Важно: Сбер ID "
                                    "можно привязать только к\u00A0одному кошельку."},
    {"SberAccounNotConnected.socialAccountTitle", "Сбер ID"},
};
constexpr Provider vk{
    {"VkAccounNotConnected.ScreenTitle", "Нужно привязать VK\u00A0ID к кошельку"},
    {"VkAccounNotConnected.text", "Для этого войдите в\u00A0свой кошелёк или\u00A0создайте новый."},
    {"VkAccounNotConnected.socialAccountTitle", "VK\u00A0ID"},
};
constexpr Provider esia{
    {"EsiaAccounNotConnected.ScreenTitle", "Нужно привязать Госуслуги к кошельку"},
    {"EsiaAccounNotConnected.text", "Для этого войдите в\u00A0свой кошелёк или\u00A0создайте новый."},
    {"EsiaAccounNotConnected.socialAccountTitle", "Госуслуги"},
};

/// Both serve every provider.
constexpr Localized enrollButton{"AppleAccounNotConnected.enrollButton", "Создать кошелёк"};
constexpr Localized loginButton{"AppleAccounNotConnected.loginButton", "Войти"};

} // namespace quorvex::AccounNotConnectedTexts
