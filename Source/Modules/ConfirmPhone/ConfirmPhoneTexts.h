/*
 * Holds the wording of the SMS code screen and picks it by process type. The shared texts are
 * enough here, so the constants are plain `ConfirmDataTexts`, filled in the order of its fields.
 * The title, description and resend button read the same throughout; the processes differ in their
 * keys, in the countdown's words and in whether there is a button for a user without the phone.
 */
#pragma once

#include "Modules/ConfirmData/ConfirmDataTexts.h"

#include <Quorvex/ProcessType.h>

namespace quorvex::ConfirmPhoneTexts {

constexpr Localized question{"Authorization.ConfirmPhone.AccessibilityLabel.question", "Подсказка"};

// There is no fifth text, so `impossibleButtonTitle` stays empty and `setupView` adds no such
// button.
constexpr ConfirmDataTexts enrollment{
    {"ConfirmPhone.Enrollment.title", "Введите код из смс"},
    {"ConfirmPhone.Enrollment.description", "Отправили проверочный код на %@"},
    {"ConfirmPhone.Enrollment.resendCodeButtonTitle", "Отправить ещё раз"},
    {"ConfirmPhone.Enrollment.remainingTimeText", "Запросить ещё раз через %@"},
};

constexpr ConfirmDataTexts login{
    {"ConfirmPhone.Login.title", "Введите код из смс"},
    {"ConfirmPhone.Login.description", "Отправили проверочный код на %@"},
    {"ConfirmPhone.Login.resendCodeButtonTitle", "Отправить ещё раз"},
    {"ConfirmPhone.Login.remainingTimeText", "Запросить ещё раз через %@"},
};

constexpr ConfirmDataTexts migration{
    {"ConfirmPhone.Migration.title", "Введите код из смс"},
    {"ConfirmPhone.Migration.description", "Отправили проверочный код на %@"},
    {"ConfirmPhone.Migration.resendCodeButtonTitle", "Отправить ещё раз"},
    {"ConfirmPhone.Migration.remainingTimeText", "Запросить ещё раз через %@"},
};

// The fifth text is enough to make the button appear; the e-mail screen also asks whose e-mail it
// is.
constexpr ConfirmDataTexts changeEmail{
    {"ConfirmPhone.ChangeEmail.title", "Введите код из смс"},
    {"ConfirmPhone.ChangeEmail.description", "Отправили проверочный код на %@"},
    {"ConfirmPhone.ChangeEmail.resendCodeButtonTitle", "Отправить ещё раз"},
    {"ConfirmPhone.ChangeEmail.remainingTimeText", "Получить новый код через %@"},
    Localized{"ConfirmPhone.ChangeEmail.impossibleButtonTitle", "У меня нет доступа к телефону"},
};

constexpr ConfirmDataTexts changePassword{
    {"ConfirmPhone.ChangePassword.title", "Введите код из смс"},
    {"ConfirmPhone.ChangePassword.description", "Отправили проверочный код на %@"},
    {"ConfirmPhone.ChangePassword.resendCodeButtonTitle", "Отправить ещё раз"},
    {"ConfirmPhone.ChangePassword.remainingTimeText", "Получить новый код через %@"},
    Localized{"ConfirmPhone.ChangePassword.impossibleButtonTitle", "У меня нет доступа к телефону"},
};

// Has the countdown's words in common with the other two change processes, but not their button.
constexpr ConfirmDataTexts changePhone{
    {"ConfirmPhone.ChangePhone.title", "Введите код из смс"},
    {"ConfirmPhone.ChangePhone.description", "Отправили проверочный код на %@"},
    {"ConfirmPhone.ChangePhone.resendCodeButtonTitle", "Отправить ещё раз"},
    {"ConfirmPhone.ChangePhone.remainingTimeText", "Получить новый код через %@"},
};

constexpr ConfirmDataTexts passwordRecovery{
    {"ConfirmPhone.PasswordRecovery.title", "Введите код из смс"},
    {"ConfirmPhone.PasswordRecovery.description", "Отправили проверочный код на %@"},
    {"ConfirmPhone.PasswordRecovery.resendCodeButtonTitle", "Отправить ещё раз"},
    {"ConfirmPhone.PasswordRecovery.remainingTimeText", "Получить новый код через %@"},
};

// Returns a reference to one of the constants above, so nothing is copied and the caller may keep
// it.
constexpr const ConfirmDataTexts& of(ProcessType type)
{
    switch (type) {
    case ProcessType::enrollment:
        return enrollment;
    case ProcessType::migration:
        return migration;
    case ProcessType::changeEmail:
        return changeEmail;
    case ProcessType::changePassword:
        return changePassword;
    case ProcessType::changePhone:
        return changePhone;
    case ProcessType::passwordRecovery:
        return passwordRecovery;
    // Covers every type not listed, so a new kind of process shows the login texts until it gets a
    // case.
    default:
        return login;
    }
}

} // namespace quorvex::ConfirmPhoneTexts
