#include "Api/Errors/ProcessError.h"

#include "Models/Json.h"
#include "Platform/Async/Overloaded.h"
#include "Platform/System/Localized.h"

#include <QLocale>
#include <QRegularExpression>

namespace quorvex {
namespace {

namespace Message {
constexpr Localized accountNotFound{"accountNotFound.message", "accountNotFound.message"};
constexpr Localized tooFrequentlyResend{"tooFrequentlyResend.message",
                                        "Слишком часто запрашивается код. Отправить повторно можно %@"};
constexpr Localized invalidCodeZeroAttempts{"invalidCodeZeroAttmempts.message",
                                            "Код опять неверный. Попытки кончились"};
constexpr Localized invalidCodeAttemptsLeft{"invalidCodeAttemptsLeft.message",
                                            "Это не тот код. Проверьте и введите ещё раз. Осталось попыток %@"};
constexpr Localized codeExpired{"codeExpiredError.message", "Время жизни кода истекло"};
constexpr Localized invalidPasswordZeroAttempts{"invalidPasswordZeroAttempts.message",
                                                "Пароль опять неверный. Попытки кончились"};
constexpr Localized invalidPasswordAttemptsLeft{"invalidPasswordAttemptsLeft.message",
                                                "Не подходит. Проверьте: должно быть минимум 8 символов, хотя бы одна "
                                                "заглавная буква и цифра. Осталось попыток: %@"};
constexpr Localized invalidPasswordOrAccountZeroAttempts{
    "invalidPasswordOrAccountZeroAttempts.message",
    "Введён неверный пароль или идентификатор аккаунта. Попытки кончились"};
constexpr Localized invalidPasswordOrAccountAttemptsLeft{
    "invalidPasswordOrAccountAttemptsLeft.message",
    "Введён неверный пароль или идентификатор аккаунта. Осталось попыток: %@"};
constexpr Localized tooManyAccounts{"tooManyAccounts.message", "У вас %@ аккаунтов на один телефон"};
constexpr Localized passwordRequirementsViolated{"passwordRequirementsViolated.message",
                                                 "Нарушены требования к паролю: %@ "};
constexpr Localized emailAlreadyTaken{
    "emailAlreadyTaken.message",
    "Эта почта уже зарегистрирована. Можно вернуться назад и войти в аккаунт или создать тут новый"};
constexpr Localized emailQuarantined{
    "emailQuarantined.message",
    "Нужен другой адрес. Когда-то вы удалили кошелёк с такой почтой, использовать её снова нельзя"};
constexpr Localized temporaryBanned{"temporaryBanned.message",
                                    "Похоже, вы уже пытались получить или ввести код. \n"
                                    "Теперь нужна пауза. Потом отправим новый код — автоматически.\n\n\n"
                                    "Отправим код через %@"};
constexpr Localized minutes{"minutes", "%@ мин"};
constexpr Localized seconds{"seconds", " %@ сек"};
} // namespace Message

QString attemptsMessage(qint64 attemptsLeft, const Localized& none, const Localized& some)
{
    return attemptsLeft == 0 ? none.text() : some.format(QString::number(attemptsLeft));
}

QString longDateWithShortTime(const QDateTime& moment)
{
    const QLocale locale;
    const QDateTime local = moment.toLocalTime();
    // Qt's long date also names the day of the week.
    const QString date = locale.dateFormat(QLocale::LongFormat).replace(QRegularExpression("[, ]*dddd[, ]*"), " ");
    return locale.toString(local.date(), date.trimmed()) + ' ' + locale.toString(local.time(), QLocale::ShortFormat);
}

QString countdown(qint64 totalSeconds)
{
    QString text;
    if (const qint64 minutes = totalSeconds / 60; minutes >= 1)
        text = Message::minutes.format(QString::number(minutes));
    if (const qint64 seconds = totalSeconds % 60; seconds >= 1)
        text += Message::seconds.format(QString::number(seconds));
    return text;
}

} // namespace

QString ProcessError::message(const QDateTime& now) const
{
    return match(
        value, [](AccountNotFound) { return Message::accountNotFound.text(); },
        [](const TooFrequentlyResend& error) {
            return Message::tooFrequentlyResend.format(longDateWithShortTime(error.nextResendFrom));
        },
        [](InvalidCode error) {
            return attemptsMessage(error.attemptsLeft, Message::invalidCodeZeroAttempts,
                                   Message::invalidCodeAttemptsLeft);
        },
        [](CodeExpired) { return Message::codeExpired.text(); },
        [](InvalidPassword error) {
            return attemptsMessage(error.attemptsLeft, Message::invalidPasswordZeroAttempts,
                                   Message::invalidPasswordAttemptsLeft);
        },
        [](InvalidPasswordOrAccount error) {
            return attemptsMessage(error.attemptsLeft, Message::invalidPasswordOrAccountZeroAttempts,
                                   Message::invalidPasswordOrAccountAttemptsLeft);
        },
        [](TooManyAccounts error) { return Message::tooManyAccounts.format(QString::number(error.count)); },
        [](const PasswordRequirementsViolated& error) {
            return Message::passwordRequirementsViolated.format(error.title);
        },
        [](EmailAlreadyTaken) { return Message::emailAlreadyTaken.text(); },
        [](EmailQuarantined) { return Message::emailQuarantined.text(); },
        [&](const TemporaryBanned& error) {
            return Message::temporaryBanned.format(countdown(now.secsTo(error.bannedUntil)));
        });
}

void codeJson(JsonCoder& json, ProcessError& error)
{
    using E = ProcessError;
    constexpr auto resend = [](JsonCoder& keys, auto& data) { keys("nextResendFrom", data.nextResendFrom); };
    constexpr auto attempts = [](JsonCoder& keys, auto& data) { keys("attemptsLeft", data.attemptsLeft); };
    constexpr auto count = [](JsonCoder& keys, auto& data) { keys("count", data.count); };
    constexpr auto title = [](JsonCoder& keys, auto& data) { keys("title", data.title); };
    constexpr auto ban = [](JsonCoder& keys, auto& data) { keys("bannedUntil", data.bannedUntil); };
    // clang-format off
    json.oneOf("type", error.value,
               When<E::AccountNotFound>{"AccountNotFound"},
               When<E::TooFrequentlyResend>{"TooFrequentlyResend", resend},
               When<E::InvalidCode>{"InvalidCode", attempts},
               When<E::CodeExpired>{"CodeExpired"},
               When<E::InvalidPassword>{"InvalidPassword", attempts},
               When<E::InvalidPasswordOrAccount>{"InvalidPasswordOrAccount", attempts},
               When<E::TooManyAccounts>{"TooManyAccounts", count},
               When<E::PasswordRequirementsViolated>{"PasswordRequirementsViolated", title},
               When<E::EmailAlreadyTaken>{"EmailAlreadyTaken"},
               When<E::EmailQuarantined>{"EmailQuarantined"},
               When<E::TemporaryBanned>{"TemporaryBanned", ban});
    // clang-format on
}

QString describeError(const ProcessError& error)
{
    return "The service refused the step: " + writeJson(error)["type"].toString();
}

PresentableNotification presentError(const ProcessError& error)
{
    return {.message = error.message()};
}

} // namespace quorvex
