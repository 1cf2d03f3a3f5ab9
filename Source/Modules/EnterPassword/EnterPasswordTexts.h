/*
 * Holds the password screen's texts, each a localization key with a Russian default.
 */
#pragma once

#include "Platform/System/Localized.h"

namespace quorvex::EnterPasswordTexts {

constexpr Localized title{"EnterPassword.title", "Укажите пароль от аккаунта"};
// Warns that only swindlers ask for passwords and codes. The no-break space keeps the short word
// before it from ending a line.
constexpr Localized subtitle{"EnterPassword.subtitle",
                             "Но никому его не говорите — пароли и\u00A0смс-коды спрашивают только мошенники."};
// Shorter than the usual title: it does not mention the account.
constexpr Localized changePasswordTitle{"EnterPassword.changePasswordTitle", "Укажите пароль"};
constexpr Localized passwordControlPlaceholder{"EnterPassword.passwordControlPlaceholder", "Пароль"};
constexpr Localized recoverPasswordButtonTitle{"EnterPassword.recoverPasswordButtonTitle", "Не помню пароль"};
constexpr Localized submitButtonTitle{"EnterPassword.submitButtonTitle", "Дальше"};

} // namespace quorvex::EnterPasswordTexts
