#pragma once

#include "Platform/System/Localized.h"

namespace quorvex::NotRegisteredAccountTexts {

constexpr Localized title{"NotRegisteredAccount.title", "Такого профиля у нас нет"};
constexpr Localized text{"NotRegisteredAccount.text", "Попробуйте войти с другой почтой или создайте новый профиль"};
constexpr Localized enrollmentButtonTitle{"NotRegisteredAccount.enrollmentButtonTitle", "Создать новый профиль"};
constexpr Localized faq{"NotRegisteredAccount.Cell.faq", "Вопросы и ответы"};
constexpr Localized support{"NotRegisteredAccount.Cell.support", "Обратиться в поддержку"};

constexpr Localized writeToSupport{"NotRegisteredAccount.ActionSheet.writeToSupport", "Написать на почту"};
constexpr Localized callToSupport{"NotRegisteredAccount.ActionSheet.callToSupport", "Позвонить"};
constexpr Localized cancel{"NotRegisteredAccount.ActionSheet.cancel", "Отменить"};

} // namespace quorvex::NotRegisteredAccountTexts
