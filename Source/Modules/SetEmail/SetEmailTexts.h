#pragma once

#include "Platform/System/Localized.h"

namespace quorvex::SetEmailTexts {

/// What differs with the preset.
struct ModuleConfiguration {
    Localized title;
    Localized emailControlTopHint;
    Localized submitButtonTitle;
};

constexpr ModuleConfiguration enrollment{
    {"SetEmail.Enrollment.title", "Укажите вашу почту"},
    {"SetEmail.Enrollment.emailControlTopHint", "Почта"},
    {"SetEmail.Enrollment.submitButtonTitle", "Отправить письмо с кодом"},
};
constexpr ModuleConfiguration migration{
    {"SetEmail.Migration.title", "Укажите вашу почту"},
    {"SetEmail.Migration.emailControlTopHint", "Почта"},
    {"SetEmail.Migration.submitButtonTitle", "Отправить письмо с кодом"},
};
constexpr ModuleConfiguration addEmail{
    {"SetEmail.AddEmail.title", "Укажите вашу почту"},
    {"SetEmail.AddEmail.emailControlTopHint", "Почта"},
    {"SetEmail.AddEmail.submitButtonTitle", "Отправить письмо с кодом"},
};
constexpr ModuleConfiguration editEmail{
    {"SetEmail.EditEmail.title", "Укажите вашу почту"},
    {"SetEmail.EditEmail.emailControlTopHint", "Почта"},
    {"SetEmail.EditEmail.submitButtonTitle", "Отправить письмо с кодом"},
};

constexpr Localized defaultDescription{"SetEmail.defaultDescription", "Для чеков и восстановления доступа"};
constexpr Localized defaultOffersSwitchTitle{"SetEmail.defaultOffersSwitchTitle",
                                             "Хочу получать новости сервиса, скидки, опросы: максимум раз в неделю"};
constexpr const char* emailPlaceholder = "name@example.com";

} // namespace quorvex::SetEmailTexts
