#pragma once

#include "Platform/System/Localized.h"

namespace quorvex::EnterOauthCodeTexts {

/// Each provider has keys of its own, and the same defaults.
struct ErrorState {
    constexpr ErrorState(const char* titleKey, const char* textKey, const char* buttonTitleKey)
        : title{titleKey, "Не сработало"}
        , text{textKey, "Попробуйте войти по-другому: с\u00A0телефоном или почтой"}
        , buttonTitle{buttonTitleKey, "Начать сначала"}
    {
    }

    Localized title;
    Localized text;
    Localized buttonTitle;
};

constexpr ErrorState esia{"EnterEsiaCode.ErrorState.title", "EnterEsiaCode.ErrorState.text",
                          "EnterEsiaCode.ErrorState.buttinTitle"};
constexpr ErrorState sberId{"EnterSberIdCode.ErrorState.title", "EnterSberIdCode.ErrorState.text",
                            "EnterSberIdCode.ErrorState.buttinTitle"};
constexpr ErrorState vkId{"EnterVkIdCode.ErrorState.title", "EnterVkIdCode.ErrorState.text",
                          "EnterVkIdCode.ErrorState.buttonTitle"};

} // namespace quorvex::EnterOauthCodeTexts
