#pragma once

#include "Platform/System/Localized.h"

namespace quorvex::AboutTexts {

constexpr Localized title{"About.title", "Zelvanta"};
constexpr Localized subtitle{"About.subtitle", "Это сервис для\u00A0платежей в интернете и\u00A0реальном мире"};
constexpr Localized info{"About.info", "Мы помогаем оплачивать товары и услуги, отправлять и получать деньги. "
                                       "В Zelvanta вы можете быстро и бесплатно создать электронный кошелёк "
                                       "и\u00A0выпустить виртуальную или пластиковую карту."};

constexpr Localized availableTitle{"About.Sections.Availabe.title", "Что ещё можно в Zelvanta"};
constexpr Localized availableText{"About.Sections.Availabe.text",
                                  "Zelvanta — один из крупнейших платёжных сервисов в России. На сайте "
                                  "и\u00A0в\u00A0приложении можно оплачивать любые квитанции, штрафы, кредиты."};
constexpr Localized bannerTitle{"About.Sections.Availabe.Banner.title", "Приложение Zelvanta"};
constexpr Localized bannerSubtitle{"About.Sections.Availabe.Banner.subtitle",
                                   "История операций, переводы и платежи — всегда под рукой"};
constexpr Localized bannerButtonTitle{"About.Sections.Availabe.Banner.Button.title", "Скачать"};

constexpr Localized linksTitle{"About.Sections.Links.title", "Быстрые ссылки"};
constexpr Localized linkTitle{"About.Sections.Links.Link.title", "Сайт Zelvanta"};

constexpr Localized appTitle{"About.Sections.App.title", "Приложение"};
constexpr Localized appText{"About.Sections.App.text", "Zelvanta"};
constexpr Localized appTag{"About.Sections.App.tag", "Открыть"};

} // namespace quorvex::AboutTexts
