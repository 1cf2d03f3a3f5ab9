/*
 * Names the profile's texts in one place, each as a key with its Russian wording. The row builder,
 * the view and the presenter take their words from here, so a wording changes without touching
 * them. Constants of this kind have internal linkage, so several source files can include the
 * header without clashing definitions.
 */
#pragma once

#include "Platform/System/Localized.h"

namespace quorvex::ProfileTexts {

// Section titles are in lower case here because the view puts them in capitals when it shows them.
constexpr Localized personalData{"Profile.Section.personalData", "личные данные"};
constexpr Localized safety{"Profile.Section.safetyTitle", "безопасность"};
constexpr Localized quickSignIn{"Profile.Section.socialAccount", "Быстрый вход"};
constexpr Localized accountDeletion{"Profile.Section.accountDeletion", "Удаление аккаунта"};

// Captions of the rows; the value stands beside each as the row's title.
constexpr Localized emailTitle{"Profile.emailTitle", "почта"};
constexpr Localized phoneTitle{"Profile.phoneTitle", "телефон"};
constexpr Localized nameTitle{"Profile.nameTitle", "имя"};
constexpr Localized passwordTitle{"Profile.passwordTitle", "пароль"};
// These three stand in for a value that the account lacks.
constexpr Localized emailPlaceholder{"Profile.emailPlaceholder", "Добавить почту"};
constexpr Localized phonePlaceholder{"Profile.phonePlaceholder", "Добавить телефон"};
constexpr Localized namePlaceholder{"Profile.namePlaceholder", "Добавить имя"};
// Unlike the three above, this one is shown whether or not a password is set, as the password's
// value is never shown.
constexpr Localized passwordPlaceholder{"Profile.passwordPlaceholder", "Изменить пароль"};
constexpr Localized deleteAccount{"Profile.deleteAccount", "Удалить аккаунт из системы Zelvanta"};
// The tag names what a press will do, not the present state: a connected account shows the second
// text, an unconnected one the first.
constexpr Localized connect{"Profile.SocialAccount.Button.connect", "Подключить"};
constexpr Localized disconnect{"Profile.SocialAccount.Button.disconnect", "Отключить"};

// Shown together with the reload button, in place of rows that could not be loaded.
constexpr Localized loadFailed{"Profile.Placeholder.text",
                               "Данные аккаунта не смогли загрузиться. Пожалуйста, попробуйте снова"};
constexpr Localized reload{"Profile.Placeholder.buttonTitle", "Попробовать ещё раз"};

constexpr Localized changeEmailTitle{"Profile.Alert.changeEmailTitle", "Вы хотите перейти к редактированию почты?"};
constexpr Localized changeEmailMessage{
    "Profile.Alert.changeEmailMessage",
    "Сначала нужно будет подтвердить действующую почту. Для этого отправим вам письмо с кодом"};
constexpr Localized changePasswordTitle{"Profile.Alert.changePasswordTitle",
                                        "Вы хотите перейти к редактированию пароля?"};
constexpr Localized changePasswordMessage{"Profile.Alert.changePasswordMessage",
                                          "Предупреждение о необходимости перелогиниться после смены пароля"};
constexpr Localized confirmChange{"Profile.Alert.yesButtonTitle", "Да, меняем"};
constexpr Localized declineChange{"Profile.Alert.noButtonTitle", "Нет, не надо"};
constexpr Localized confirmDisconnect{"Profile.Alert.yesDisconnectSocialAccountButtonTitle", "Да"};
constexpr Localized declineDisconnect{"Profile.Alert.noDisconnectSocialAccountButtonTitle", "Нет, не сейчас"};

// `%@` marks the place of the address and has to be filled in before the text is shown. A
// translation needs the same mark.
constexpr Localized emailChanged{"Profile.NotificationSuccess.changeEmailTitle", "Готово! Подтвердили почту %@"};
constexpr Localized emailChangedSubtitle{"Profile.NotificationSuccess.changeEmailSubtitle",
                                         "Используйте её для входа в\u00A0профиль и\u00A0восстановления пароля. \n"
                                         "Все уведомления (если они включены) будут приходить на новую почту."};
constexpr Localized phoneChanged{"Profile.NotificationSuccess.changePhoneTitle", "Готово! Привязали новый телефон: %@"};
// The space that ends the first literal matters: without it the joined text would run "номер" and
// "будут" together.
constexpr Localized phoneChangedSubtitle{"Profile.NotificationSuccess.changePhoneSubtitle",
                                         "Можно использовать его для входа в\u00A0профиль. А\u00A0ещё на этот номер "
                                         "будут приходить смс-коды для\u00A0подтверждения операций."};
// A first name and a changed one have separate texts.
constexpr Localized nameAdded{"Profile.NotificationSuccess.addName", "Готово. Добавили имя"};
constexpr Localized nameChanged{"Profile.NotificationSuccess.changeName", "Готово. Сохранили новое имя"};
// Both buttons read the same, but separate keys let a translation tell success from failure.
constexpr Localized successButtonTitle{"ProfilePresenter.NotificationSuccess.submitButtinTitle", "Хорошо"};
constexpr Localized failureButtonTitle{"ProfilePresenter.NotificationFail.submitButtinTitle", "Хорошо"};

} // namespace quorvex::ProfileTexts
