/*
 * Holds the wording of the e-mail code screen, each text a key with its Russian words, and picks a
 * set by process type. The presenter hands the set to the shared base class and reads the e-mail
 * screen's own two texts itself. The constants live for the whole run, so a reference that `of`
 * returns may be kept.
 */
#pragma once

#include "Modules/ConfirmData/ConfirmDataTexts.h"

#include <Quorvex/ProcessType.h>

namespace quorvex::ConfirmEmailTexts {

// Becomes the accessibility label of the info button, whatever the process.
constexpr Localized question{"Authorization.ConfirmEmail.AccessibilityLabel.question", "Подсказка"};

// An aggregate with a base: in the constants below the first inner braces fill `ConfirmDataTexts`,
// and the two texts after them belong to this type. Nothing names the fields there, so their order
// matters.
struct Texts : ConfirmDataTexts {
    Localized codeControlTopHint;
    Localized submitButtonTitle;
};

// Leaves out the fifth shared text, so `impossibleButtonTitle` is empty and the screen offers no
// other way to confirm. `login`, `migration` and `passwordRecovery` do the same.
constexpr Texts enrollment{
    {{"ConfirmEmail.Enrollment.title", "Теперь - код из письма"},
     {"ConfirmEmail.Enrollment.description", "Для подтверждения почты отправили код на %@"},
     {"ConfirmEmail.Enrollment.resendCodeButtonTitle", "Отправить ещё раз"},
     {"ConfirmEmail.Enrollment.remainingTimeText", "Запросить ещё раз через %@"}},
    {"ConfirmEmail.Enrollment.codeControlTopHint", "Код из письма"},
    {"ConfirmEmail.Enrollment.submitButtonTitle", "Дальше"},
};

constexpr Texts login{
    {{"ConfirmEmail.Login.title", "Проверьте почту: там письмо"},
     {"ConfirmEmail.Login.description", "Для подтверждения почты отправили код на %@"},
     {"ConfirmEmail.Login.resendCodeButtonTitle", "Отправить ещё раз"},
     {"ConfirmEmail.Login.remainingTimeText", "Запросить ещё раз через %@"}},
    {"ConfirmEmail.Login.codeControlTopHint", "Код из письма"},
    {"ConfirmEmail.Login.submitButtonTitle", "Дальше"},
};

constexpr Texts migration{
    {{"ConfirmEmail.Migration.title", "Теперь - код из письма"},
     {"ConfirmEmail.Migration.description", "Для подтверждения почты отправили код на %@"},
     {"ConfirmEmail.Migration.resendCodeButtonTitle", "Отправить ещё раз"},
     {"ConfirmEmail.Migration.remainingTimeText", "Запросить ещё раз через %@"}},
    {"ConfirmEmail.Migration.codeControlTopHint", "Код из письма"},
    {"ConfirmEmail.Migration.submitButtonTitle", "Дальше"},
};

// `Localized` is spelled out for the last shared text because an `optional` can't be built from
// two bare strings.
constexpr Texts changeEmail{
    {{"ConfirmEmail.ChangeEmail.title", "Введите код из письма"},
     {"ConfirmEmail.ChangeEmail.description", "Отправили письмо на действующую почту: %@"},
     {"ConfirmEmail.ChangeEmail.resendCodeButtonTitle", "Отправить ещё раз"},
     {"ConfirmEmail.ChangeEmail.remainingTimeText", "Получить новый код через %@"},
     Localized{"ConfirmEmail.ChangeEmail.impossibleButtonTitle", "Не могу получить письмо"}},
    {"ConfirmEmail.ChangeEmail.codeControlTopHint", "Код из письма"},
    {"ConfirmEmail.ChangeEmail.submitButtonTitle", "Дальше"},
};

constexpr Texts passwordRecovery{
    {{"ConfirmEmail.PasswordRecovery.title", "Введите код из письма"},
     {"ConfirmEmail.PasswordRecovery.description", "Отправили письмо на действующую почту: %@"},
     {"ConfirmEmail.PasswordRecovery.resendCodeButtonTitle", "Отправить ещё раз"},
     {"ConfirmEmail.PasswordRecovery.remainingTimeText", "Получить новый код через %@"}},
    {"ConfirmEmail.PasswordRecovery.codeControlTopHint", "Код из письма"},
    {"ConfirmEmail.PasswordRecovery.submitButtonTitle", "Дальше"},
};

// Has the same words as `passwordRecovery` under keys of its own, and adds the button for a user
// who can't get the letter.
constexpr Texts changePassword{
    {{"ConfirmEmail.ChangePassword.PasswordRecovery.title", "Введите код из письма"},
     {"ConfirmEmail.ChangePassword.PasswordRecovery.description", "Отправили письмо на действующую почту: %@"},
     {"ConfirmEmail.ChangePassword.PasswordRecovery.resendCodeButtonTitle", "Отправить ещё раз"},
     {"ConfirmEmail.ChangePassword.PasswordRecovery.remainingTimeText", "Получить новый код через %@"},
     Localized{"ConfirmEmail.ChangePassword.impossibleButtonTitle", "Не могу получить письмо"}},
    {"ConfirmEmail.ChangePassword.PasswordRecovery.codeControlTopHint", "Код из письма"},
    {"ConfirmEmail.ChangePassword.PasswordRecovery.submitButtonTitle", "Дальше"},
};

constexpr const Texts& of(ProcessType type)
{
    switch (type) {
    case ProcessType::enrollment:
        return enrollment;
    case ProcessType::migration:
        return migration;
    case ProcessType::changeEmail:
        return changeEmail;
    case ProcessType::passwordRecovery:
        return passwordRecovery;
    case ProcessType::changePassword:
        return changePassword;
    // A type without a case gets the login wording, `changePhone` among them. So does a new kind
    // of process until it has a case here.
    default:
        return login;
    }
}

} // namespace quorvex::ConfirmEmailTexts
