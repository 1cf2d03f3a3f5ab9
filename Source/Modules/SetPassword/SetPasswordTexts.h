#pragma once

#include "Platform/System/Localized.h"

namespace quorvex::SetPasswordTexts {

/// What differs with the kind of process.
struct Form {
    Localized title;
    Localized passwordPlaceholder;
    Localized passwordConfirmationPlaceholder;
    Localized submitButtonTitle;
};

constexpr Form enrollment{
    {"SetPassword.Enrollment.title", "Придумайте пароль"},
    {"SetPassword.Enrollment.passwordControlPlaceholder", "Пароль"},
    {"SetPassword.Enrollment.passwordConfirmationControlPlaceholder", "Пароль ещё раз"},
    {"SetPassword.Enrollment.submitButtonTitle", "Дальше"},
};
constexpr Form migration{
    {"SetPassword.Migration.title", "Придумайте пароль"},
    {"SetPassword.Migration.passwordControlPlaceholder", "Пароль"},
    {"SetPassword.Migration.passwordConfirmationControlPlaceholder", "Пароль ещё раз"},
    {"SetPassword.Migration.submitButtonTitle", "Дальше"},
};
constexpr Form passwordRecovery{
    {"SetPassword.PasswordRecovery.title", "Придумайте пароль"},
    {"SetPassword.PasswordRecovery.passwordControlPlaceholder", "Пароль"},
    {"SetPassword.PasswordRecovery.passwordConfirmationControlPlaceholder", "Пароль ещё раз"},
    {"SetPassword.PasswordRecovery.submitButtonTitle", "Дальше"},
};
constexpr Form passwordChange{
    {"SetPassword.PasswordChange.title", "Придумайте пароль"},
    {"SetPassword.PasswordChange.passwordControlPlaceholder", "Пароль"},
    {"SetPassword.PasswordChange.passwordConfirmationControlPlaceholder", "Пароль ещё раз"},
    {"SetPassword.PasswordChange.submitButtonTitle", "Дальше"},
};

constexpr Localized minLength{"SetPassword.Requirement.minLength", "Минимум %@ символов"};
constexpr Localized upperCaseAndLowerCaseLetter{"SetPassword.Requirement.upperCaseAndLowerCaseLetter",
                                                "Буквы (заглавные и строчные)"};
constexpr Localized digit{"SetPassword.Requirement.digit", "Цифры"};

constexpr Localized passwordIsTooLong{"SetPassword.Error.passwordIsTooLong", "Максимум %@ символов"};
constexpr Localized passwordNotCorrect{"SetPassword.Error.passwordNotCorrect",
                                       "Придумайте пароль, соответствующий условиям"};
constexpr Localized passwordHasIllegalCharacters{"SetPassword.Error.passwordHasIllegalCharacters",
                                                 "Пароль содержит недопустимые символы"};
constexpr Localized passwordsAreNotIdentical{"SetPassword.Error.passwordsAreNotIdentical",
                                             "Не совпадают. Проверьте и попробуйте снова"};
constexpr Localized passwordIsEmpty{"SetPassword.Error.passwordIsEmpty", "Повторите пароль"};

// The placeholder of both takes the address of the legal terms.
constexpr Localized defaultUserAgreement{
    "SetPassword.defaultUserAgreement",
    "Нажимая кнопку, я подтверждаю осведомлённость и согласие "
    "<a href=\"%@\">со всеми юридическими условиями Зелванты </a>"
    " и с тем, что если я не подключу информирование об операциях на почту или телефон, единственным каналом "
    "информирования будет история моих операций — на сайте и в приложении Зелванты"};
constexpr Localized defaultUserWithEmailAgreement{"SetPassword.defaultUserWithEmailAgreement",
                                                  "Нажимая кнопку, я подтверждаю осведомлённость и согласие "
                                                  "<a href=\"%@\">со всеми юридическими условиями сервиса</a>"};

} // namespace quorvex::SetPasswordTexts
