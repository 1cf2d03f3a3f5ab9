/*
 * Holds the error state's texts for each provider as a localization key with a Russian default.
 * The defaults say that it did not work, advise signing in by phone or mail, and offer to start
 * over. A presenter passes its set to the base class, which keeps a copy.
 */
#pragma once

#include "Platform/System/Localized.h"

namespace quorvex::EnterOauthCodeTexts {

/// Each provider has keys of its own, and the same defaults.
struct ErrorState {
    Localized title;
    Localized text;
    // Its button leads to reportCancel, so the wording should promise a fresh start, not another
    // try.
    Localized buttonTitle;
};

constexpr ErrorState esia{
    {"EnterEsiaCode.ErrorState.title", "Не сработало"},
    {"EnterEsiaCode.ErrorState.text", "Попробуйте войти по-другому: с\u00A0телефоном или почтой"},
    {"EnterEsiaCode.ErrorState.buttinTitle", "Начать сначала"},
};
constexpr ErrorState sberId{
    {"EnterSberIdCode.ErrorState.title", "Не сработало"},
    {"EnterSberIdCode.ErrorState.text", "Попробуйте войти по-другому: с\u00A0телефоном или почтой"},
    {"EnterSberIdCode.ErrorState.buttinTitle", "Начать сначала"},
};
constexpr ErrorState vkId{
    {"EnterVkIdCode.ErrorState.title", "Не сработало"},
    {"EnterVkIdCode.ErrorState.text", "Попробуйте войти по-другому: с\u00A0телефоном или почтой"},
    {"EnterVkIdCode.ErrorState.buttonTitle", "Начать сначала"},
};

} // namespace quorvex::EnterOauthCodeTexts
