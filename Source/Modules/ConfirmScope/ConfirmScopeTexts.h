/*
 * Holds the texts of the consent as constants, each a key paired with a Russian text. Those with
 * %@ are patterns, filled with a title before they are shown.
 */
#pragma once

#include "Platform/System/Localized.h"

namespace quorvex::ConfirmScopeTexts {

constexpr Localized title{"ConfirmScope.title", "Разрешите доступ к данным"};
/// The placeholder takes the title of the application.
constexpr Localized applicationTitle{"ConfirmScope.applicationTitle", "Приложение %@ запрашивает доступ:"};
constexpr Localized alertTitle{"ConfirmScope.Alert.title", "Доступ нужен для входа"};
constexpr Localized alertMessage{"ConfirmScope.Alert.message",
                                 "Без доступа к данным войти не получится — отправим вас к началу"};

// The partner consent shows these too.
constexpr Localized scopeBody{"ConfirmScope.scopeBody", "— %@"};
constexpr Localized allowTitle{"ConfirmScope.Button.allowTitle", "Разрешить"};
constexpr Localized forbidTitle{"ConfirmScope.Button.forbidTitle", "Запретить"};
// The alert's actions have keys of their own, so they can be worded apart from the buttons
// although the texts here are equal.
constexpr Localized allowActionTitle{"ConfirmScope.Alert.allowActionTitle", "Разрешить"};
constexpr Localized forbidActionTitle{"ConfirmScope.Alert.forbidActionTitle", "Запретить"};

} // namespace quorvex::ConfirmScopeTexts
