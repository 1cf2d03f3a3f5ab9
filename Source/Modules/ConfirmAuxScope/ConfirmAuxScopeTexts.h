#pragma once

#include "Platform/System/Localized.h"

namespace quorvex::ConfirmAuxScopeTexts {

constexpr Localized title{"ConfirmAuxScope.title", "Нужен доступ к вашим данным"};
/// The placeholder takes the title of the partner.
constexpr Localized applicationTitle{"ConfirmAuxScope.applicationTitle",
                                     "Для оплаты приложению %@ нужен доступ к данным вашего профиля Zelvanta:"};
constexpr Localized defaultUserName{"ConfirmAuxScopePresenter.defaultUserName", "Ваше имя"};

constexpr Localized placeholderText{"ConfirmAuxScopePresenter.Placeholder.text",
                                    "Не сработало. Пожалуйста, попробуйте снова"};
constexpr Localized placeholderButtonTitle{"ConfirmAuxScopePresenter.Placeholder.buttonTitle", "Попробовать ещё раз"};

constexpr Localized alertTitle{"ConfirmAuxScope.Alert.title", "Запретить доступ к данным?"};
constexpr Localized alertMessage{"ConfirmAuxScope.Alert.message",
                                 "Без доступа заплатить кошельком Zelvanta не получится."};

} // namespace quorvex::ConfirmAuxScopeTexts
