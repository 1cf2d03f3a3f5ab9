/*
 * Holds the texts of the first sign-in screen and of the migration information opened from its
 * banner. Several are only defaults, used where the customization gives no text of its own.
 */
#pragma once

#include "Platform/System/Localized.h"

namespace quorvex::EnterIdentifierTexts {

constexpr Localized title{"EnterIdentifier.title", "Вход"};
constexpr Localized placeholder{"EnterIdentifier.identifierControlPlaceholder", "Почта или телефон"};
constexpr Localized submitButtonTitle{"EnterIdentifier.submitButtonTitle", "Дальше"};
// Shown on the banner unless the customization has a button text.
constexpr Localized migrationBannerSummary{"EnterIdentifier.migrationBannerSummary", "Начнём"};
constexpr Localized illegalParametersError{"EnterIdentifier.illegalParametersError",
                                           "Похоже на опечатку. Проверьте, пожалуйста"};

// This title, the text and the conditions below can each be replaced by the customization,
// independently of the others.
constexpr Localized migrationTitle{"MigrationScreenByLoginBanner.defaultTitle", "Зачем куда-то переходить?"};
// The no-break space keeps the preposition on the same line as the name after it, and the double
// line breaks set the paragraphs apart.
constexpr Localized migrationText{
    "MigrationScreenByLoginBanner.defaultText",
    "Потому что теперь кошелёк — в Zelvanta, отдельно от аккаунта в\u00A0Drumveld.\n\n"
    "— Что останется как раньше: номер кошелька, ваши настройки, условия использования.\n\n"
    "— Что поменяется: вместо логина (как в\u00A0Drumveld) у вас будет почта или телефон. Пароль тоже можно "
    "обновить.\n\n"
    "— Сейчас нужно: войти в аккаунт Drumveld, где есть кошелёк."};
constexpr Localized migrationButtonTitle{"MigrationScreenByLoginBanner.buttonTitle", "Понятно, к делу!"};
/// The placeholder takes the address of the web site.
constexpr Localized migrationConditions{"MigrationScreenByLoginBanner.defaultConditionsText",
                                        "На лимиты, комиссии и остальные условия использования кошелька это никак не "
                                        "влияет: <a href=\"%@\">вот подробности</a>"};

} // namespace quorvex::EnterIdentifierTexts
