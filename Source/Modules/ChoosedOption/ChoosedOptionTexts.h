#pragma once

#include "Platform/System/Localized.h"

namespace quorvex::ChoosedOptionTexts {

struct Contact {
    Localized title;
    Localized subtitle;
    Localized headerTitle;
};

constexpr Contact email{
    {"ChooseEmail.title", "Выберите почту"},
    {"ChooseEmail.subtitle",
     "В этом аккаунте несколько почтовых ящиков — выберите, какой оставить для входа и восстановления доступа."},
    {"ChooseEmail.emailHeaderTitle", "выбранная почта"},
};
constexpr Contact phone{
    {"ChoosePhone.title", "Выберите телефон"},
    {"ChoosePhone.subtitle",
     "В этом аккаунте несколько телефонов — выберите, какой оставить: для смс-паролей и восстановления доступа."},
    {"ChoosePhone.phoneHeaderTitle", "выбранный телефон"},
};

constexpr Localized submitButtonTitle{"ChoosedOption.submitButtonTitle", "Дальше"};

} // namespace quorvex::ChoosedOptionTexts
