#pragma once

#include "Platform/System/Localized.h"

namespace quorvex::AccountListTexts {

constexpr Localized title{"AccountList.title", "Выберите аккаунт"};
constexpr Localized activeSectionTitle{"AccountList.activeSectionTitle", "Активные"};
constexpr Localized updateSectionTitle{"AccountList.updateSectionTitle", "Нужно обновить"};
constexpr Localized corporateUserSubtitle{"AccountList.corporateUserSubtitle",
                                          "Откроется форма — заполните её, и мы поможем с паролем"};
constexpr Localized createAccountTitle{"AccountList.createAccountTitle", "Создать новый аккаунт"};
constexpr Localized corporateBankingMessageTitle{"AccountList.corporateBankingMessageTitle", "РКО"};
constexpr Localized corporateBankingMessageSubtitle{
    "AccountList.corporateBankingMessageSubtitle",
    "Вы перейдёте к форме — заполните её, и мы поможем восстановить пароль"};

constexpr Localized migrationTitle{"MigrationScreenByNonMigratedAccount.defaultTitle", "Пора перейти в Zelvanta"};
constexpr Localized migrationText{
    "MigrationScreenByNonMigratedAccount.defaultText",
    "Раньше вы заходили в кошелёк с\u00A0логином и паролем Drumveld, теперь нужен профиль Zelvanta.\n"
    "Сейчас поможем его получить:\n\n"
    "— вы зайдёте с логином и паролем Drumveld,\n"
    "— разрешите Zelvanta доступ к имени и\u00A0почте,\n"
    "— придумаете новый пароль.\n\n"
    "У вас появится профиль Zelvanta с\u00A0прежним кошельком внутри.\n"
    "Для\u00A0входа — почта и\u00A0пароль, для\u00A0подтверждений — смс-коды."};
constexpr Localized migrationButtonTitle{"MigrationScreenByNonMigratedAccount.buttonTitle", "Понятно, к делу!"};
/// The placeholder takes the address of the web site.
constexpr Localized migrationConditions{"MigrationScreenByNonMigratedAccount.defaultConditionsText",
                                        "На лимиты, комиссии и остальные условия использования кошелька это никак не "
                                        "влияет: <a href=\"%@\">вот подробности</a>"};

} // namespace quorvex::AccountListTexts
