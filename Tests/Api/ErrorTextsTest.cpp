#include "Api/Errors/ProcessError.h"
#include "Api/Errors/StatusErrors.h"
#include "Models/DefaultError.h"
#include "Support/JsonText.h"
#include "Support/Waiting.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include <gtest/gtest.h>

namespace quorvex::test {
namespace {

TEST(ErrorTexts, EachRefusalIsAToastWithItsOwnMessage)
{
    const std::pair<const char*, const char*> rows[] = {
        {"'AccountNotFound'", "Такого профиля у нас нет"},
        {"'CodeExpired'", "Время жизни кода истекло"},
        {"'InvalidCode','attemptsLeft':0", "Код опять неверный. Попытки кончились"},
        {"'InvalidCode','attemptsLeft':2", "Это не тот код. Проверьте и введите ещё раз. Осталось попыток 2"},
        {"'InvalidPassword','attemptsLeft':0", "Пароль опять неверный. Попытки кончились"},
        {"'InvalidPassword','attemptsLeft':-1", "Не подходит. Проверьте: должно быть минимум 8 символов, хотя бы одна "
                                                "заглавная буква и цифра. Осталось попыток: -1"},
        {"'InvalidPasswordOrAccount','attemptsLeft':0",
         "Введён неверный пароль или идентификатор аккаунта. Попытки кончились"},
        {"'InvalidPasswordOrAccount','attemptsLeft':1000",
         "Введён неверный пароль или идентификатор аккаунта. Осталось попыток: 1000"},
        {"'TooManyAccounts','count':5", "У вас 5 аккаунтов на один телефон"},
        {"'PasswordRequirementsViolated','title':'%@'", "Нарушены требования к паролю: %@ "},
        {"'EmailAlreadyTaken'",
         "Эта почта уже зарегистрирована. Можно вернуться назад и войти в аккаунт или создать тут новый"},
        {"'EmailQuarantined'",
         "Нужен другой адрес. Когда-то вы удалили кошелёк с такой почтой, использовать её снова нельзя"},
    };
    for (const auto& row : rows) {
        const Error error = tryReadJson<ProcessError>(jsonObject(QString("{'type':%1}").arg(row.first))).value();
        const PresentableNotification shown = error.presentable().value();
        EXPECT_EQ(shown.message, row.second);
        EXPECT_TRUE(!shown.title && shown.style == PresentableNotificationStyle::toast && shown.actions.empty());
    }
    EXPECT_EQ(Error(DefaultError{}).presentable().value().message, "Ой! Что-то пошло не так");
    EXPECT_FALSE(Error(ForbiddenError::invalidScope).presentable());
}

TEST(ErrorTexts, ABanCountsDownAndAResendNamesItsLocalTime)
{
    const QDateTime now({2024, 5, 17}, {14, 3});
    const std::pair<qint64, const char*> countdowns[] = {
        {125'400, "2 мин 5 сек"}, {60'000, "1 мин"}, {45'000, " 45 сек"}, {7'380'000, "123 мин"}, {-61'000, ""}};
    for (const auto& left : countdowns) {
        EXPECT_EQ(ProcessError{ProcessError::TemporaryBanned{now.addMSecs(left.first)}}.message(now),
                  QString("Похоже, вы уже пытались получить или ввести код. \nТеперь нужна пауза. Потом отправим новый "
                          "код — автоматически.\n\n\nОтправим код через ")
                      + left.second);
    }

    QLocale::setDefault(QLocale::Russian);
    const QString resend = ProcessError{ProcessError::TooFrequentlyResend{now.toOffsetFromUtc(-7 * 3600)}}.message();
    QLocale::setDefault(QLocale::system());
    EXPECT_EQ(resend, "Слишком часто запрашивается код. Отправить повторно можно 17 мая 2024 г. 14:03");
}

TEST(ErrorTexts, AHostTranslatesThemByTheirKeysAsTheyAreSpelt)
{
    struct : QTranslator {
        bool isEmpty() const override { return false; }
        QString translate(const char*, const char* key, const char*, int) const override
        {
            return QByteArray(key) == "invalidCodeZeroAttmempts.message" ? "No attempts left" : QString();
        }
    } translator;
    QCoreApplication::installTranslator(&translator);
    EXPECT_EQ(ProcessError{ProcessError::InvalidCode{0}}.message(), "No attempts left");
}

} // namespace
} // namespace quorvex::test
