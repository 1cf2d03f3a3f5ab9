/*
 * Holds the texts of the name screen, each a key with its Russian text.
 */
#pragma once

#include "Platform/System/Localized.h"

namespace quorvex::DisplayNameTexts {

constexpr Localized newTitle{"DisplayName.New.title", "Введите имя"};
constexpr Localized changeTitle{"DisplayName.Change.title", "Введите новое имя"};
constexpr Localized topHint{"DisplayName.Text.Editor.topHint", "имя или ник"};
constexpr Localized submitButtonTitle{"DisplayName.Submit.Button.title", "Сохранить"};
// Shown at the field when the request fails with illegal parameters, whatever the exact cause.
constexpr Localized illegalNameError{"DisplayName.Change.error", "Какой-то символ не подходит. Выберите другое имя"};

} // namespace quorvex::DisplayNameTexts
