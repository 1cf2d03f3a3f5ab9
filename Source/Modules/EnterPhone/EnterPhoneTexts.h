#pragma once

#include "Platform/System/Localized.h"

namespace quorvex::EnterPhoneTexts {

constexpr Localized title{"EnterPhone.title", "Ваш мобильный"};
constexpr Localized phoneControlTopHint{"EnterPhone.phoneControlTopHint", "Телефон (Россия)"};
constexpr Localized submitButtonTitle{"EnterPhone.submitButtonTitle", "Отправить смс-код"};
constexpr Localized noAccessButtonTitle{"EnterPhone.noAccessButtonTitle", "Нет доступа к телефону"};
constexpr const char* phonePlaceholder = "+7 (000) 000 00 00";

} // namespace quorvex::EnterPhoneTexts
