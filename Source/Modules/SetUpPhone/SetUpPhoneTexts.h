#pragma once

#include "Platform/System/Localized.h"

namespace quorvex::SetUpPhoneTexts {

constexpr Localized setUpTitle{"SetUpPhone.title", "Ваш мобильный"};
constexpr Localized changeTitle{"ChangePhone.title", "Теперь - новый номер"};
constexpr Localized migrationSubtitle{"SetUpPhone.migrationSubtitle",
                                      "Добавьте телефон — он нужен для смс-кодов и восстановления доступа"};
constexpr Localized phoneHint{"SetUpPhone.phoneHint", "Телефон (%@)"};
constexpr const char* phonePlaceholder = "+7 (000) 000 00 00";
constexpr Localized illegalParametersError{"SetUpPhone.illegalParametersError",
                                           "Похоже на опечатку. Проверьте, пожалуйста"};
constexpr Localized selectCountryButtonTitle{"SetUpPhone.selectCountryButtonTitle", "Другая страна"};
constexpr Localized countryList{"SetUpPhone.countryList", "Выбор страны"};
constexpr Localized submitButtonTitle{"SetUpPhone.submitButtonTitle", "Отправить смс-код"};

namespace SberAuthTerms {
/// The placeholder takes the link.
constexpr Localized text{"SetUpPhone.SberAuthTerms.text", "Создавая кошелёк со Сбер ID, вы получите %@",
                         StringsTable::host};
constexpr Localized link{"SetUpPhone.SberAuthTerms.link", "идентифицированный статус", StringsTable::host};
} // namespace SberAuthTerms

namespace SberAuthTermsScreen {
constexpr Localized title{"SetUpPhone.SberAuthTermsScreen.title", "Идентификация в\u00A0Zelvanta"};
constexpr Localized text{
    "SetUpPhone.SberAuthTermsScreen.text",
    "Идентифицированный статус даёт максимум возможностей Zelvanta: расширенные лимиты, переводы, снятие наличных.\n\n"
    " Если у вас указаны данные российского паспорта в Сбер ID, то кошелёк сразу будет идентифицированным. Если нет — "
    "создадим анонимный, и можно будет подтвердить личность другим способом.\n\n"
    " В любом случае, вы сможете входить в\u00A0профиль по Сбер ID."};
constexpr Localized buttonTitle{"SetUpPhone.SberAuthTermsScreen.buttonTitle", "Понятно"};
} // namespace SberAuthTermsScreen

} // namespace quorvex::SetUpPhoneTexts
