#include "Modules/SimpleInformation/SimpleInformationFactory.h"

#include "Platform/Async/Overloaded.h"
#include "Platform/System/Localized.h"

#include <QLocale>

namespace quorvex::SimpleInformationFactory {
namespace {

struct Texts {
    Localized title;
    Localized text;
    Localized buttonTitle;
};

constexpr Texts sms{
    {"Info.Sms.title", "Почему смс не приходит?"},
    {"Info.Sms.text",
     "— Просто задерживается на пару минут, иногда такое бывает\n— У оператора технические проблемы\n\nЕсли у "
     "оператора всё хорошо, но смс\nне приходит даже с\u00A0третьей попытки, напишите нам"},
    {"Info.Sms.buttonTitle", "Написать в поддержку"},
};
constexpr Texts email{
    {"Info.Email.title", "Почему письмо не приходит?"},
    {"Info.Email.text", "— В адресе опечатка (проверьте каждый символ)\n— Письмо попало в спам\n\nЕсли в спаме ничего "
                        "нет, адрес правильный, и новые письма тоже не\u00A0доходят, напишите нам"},
    {"Info.Email.buttonTitle", "Написать в поддержку"},
};
constexpr Texts tooFrequentlyResend{
    {"TooFrequentlyResendError.title", "Подождите до %@"},
    {"TooFrequentlyResendError.text", "У вас было слишком много попыток получить код - теперь нужна пауза"},
    {"TooFrequentlyResendError.buttonTitle", "Понятно"},
};
constexpr Texts fraudSuspected{
    {"ProcessFailureError.FraudSuspected.title", "Связь прервалась"},
    {"ProcessFailureError.FraudSuspected.text",
     "Возможно, что это был разовый технический сбой. Попробуйте заново: сейчас или немного позже."},
    {"ProcessFailureError.FraudSuspected.buttonTitle", "Ок, начнём заново"},
};
constexpr Texts temporaryBanned{
    {"ProcessFailureError.TemporaryBanned.title", "Подождите до %@"},
    {"ProcessFailureError.TemporaryBanned.text", "После этого можно начать сначала."},
    {"ProcessFailureError.TemporaryBanned.buttonTitle", "К началу"},
};
constexpr Texts contactTechnicalSupport{
    {"ProcessFailureError.ContactTheTechnicalSupport.title", "Напишите нам"},
    {"ProcessFailureError.ContactTheTechnicalSupport.text", "Поможем разобраться"},
    {"ProcessFailureError.ContactTheTechnicalSupport.buttonTitle", "Написать в поддержку"},
};
constexpr Texts accountNotFound{
    {"ProcessFailureError.AccountNotFound.title", "Такого профиля у нас нет"},
    {"ProcessFailureError.AccountNotFound.text", "Попробуйте войти с другой почтой или создайте новый профиль."},
    {"ProcessFailureError.AccountNotFound.buttonTitle", "Создать новый профиль"},
};
constexpr Texts maxWrongPasswordAttemptsReached{
    {"ProcessFailureError.MaxWrongPasswordAttemptsReached.title", "Подождите до %@ и начните сначала"},
    {"ProcessFailureError.MaxWrongPasswordAttemptsReached.text",
     "Вы потратили все попытки ввести пароль, теперь нужна пауза. Потом можно начать сначала."},
    {"ProcessFailureError.MaxWrongPasswordAttemptsReached.buttonTitle", "К началу"},
};
constexpr Texts maxSucceededPasswordAttemptsReached{
    {"ProcessFailureError.MaxSucceededPasswordAttemptsReached.title", "Подождите до %@ и начните сначала"},
    {"ProcessFailureError.MaxSucceededPasswordAttemptsReached.text",
     "Вы потратили все попытки ввести пароль, теперь нужна пауза. Потом можно начать сначала."},
    {"ProcessFailureError.MaxSucceededPasswordAttemptsReached.buttonTitle", "К началу"},
};
constexpr Texts notNeedMigration{
    {"ProcessFailureError.NotNeedMigration.title", "Осталось войти"},
    {"ProcessFailureError.NotNeedMigration.text", "Похоже, вы уже всё обновили — дополнительных данных не нужно. Для "
                                                  "входа используйте почту, которую только что указали."},
    {"ProcessFailureError.NotNeedMigration.buttonTitle", "Хорошо, пойдёмте"},
};
constexpr Texts notRegistered{
    {"ProcessFailureError.NotRegistered.title", "Такого профиля у нас нет"},
    {"ProcessFailureError.NotRegistered.text", "Попробуйте войти с другой почтой или создайте новый профиль."},
    {"ProcessFailureError.NotRegistered.buttonTitle", "Создать новый профиль"},
};
constexpr Texts requiredPasswordRecovery{
    {"ProcessFailureError.RequiredPasswordRecovery.title", "Давайте разберёмся с паролем"},
    {"ProcessFailureError.RequiredPasswordRecovery.text", "Давайте восстановим ваш пароль и доступ к аккаунту"},
    {"ProcessFailureError.RequiredPasswordRecovery.buttonTitle", "Хорошо"},
};
constexpr Texts unknown{
    {"ProcessFailureError.Unknown.title", "Связь прервалась"},
    {"ProcessFailureError.Unknown.text",
     "Возможно, что это был разовый технический сбой. Попробуйте заново: сейчас или немного позже."},
    {"ProcessFailureError.Unknown.buttonTitle", "Ок, начнём заново"},
};

SimpleInformationModuleInputData information(const Texts& texts)
{
    return {texts.title, texts.text, texts.buttonTitle};
}

/// The title names the time of day at which the wait ends, with seconds if that is less than a minute away.
SimpleInformationModuleInputData waitingUntil(const QDateTime& end, const Texts& texts, const ServerTimeProvider& clock)
{
    const QLocale locale;
    // Qt's long format adds the zone, and the short one of its C locale has seconds already.
    QString format = locale.timeFormat(QLocale::ShortFormat).remove(":ss");
    if (clock.getDate().msecsTo(end) < 60'000)
        format.replace("mm", "mm:ss");
    return {texts.title.format(locale.toString(end.toLocalTime().time(), format)), texts.text, texts.buttonTitle};
}

} // namespace

SimpleInformationModuleInputData makeSmsInformation()
{
    return information(sms);
}

SimpleInformationModuleInputData makeEmailInformation()
{
    return information(email);
}

SimpleInformationModuleInputData makeTooFrequentlyResendErrorInformation(const QDateTime& nextResendFrom,
                                                                         const ServerTimeProvider& serverTimeProvider)
{
    return waitingUntil(nextResendFrom, tooFrequentlyResend, serverTimeProvider);
}

std::optional<SimpleInformationModuleInputData>
makeProcessFailureErrorInformation(const ProcessFailureError& error, const ServerTimeProvider& serverTimeProvider)
{
    using E = ProcessFailureError;
    if (error.is<E::OauthAccountNotConnected, E::AccountForRecoveryNotFound>())
        return std::nullopt;
    return match(
        error.value,
        [&](const E::TemporaryBanned& ban) {
            return waitingUntil(ban.bannedUntil, temporaryBanned, serverTimeProvider);
        },
        [&](const E::MaxWrongPasswordAttemptsReached& ban) {
            return waitingUntil(ban.bannedUntil, maxWrongPasswordAttemptsReached, serverTimeProvider);
        },
        [&](const E::MaxSucceededPasswordAttemptsReached& ban) {
            return waitingUntil(ban.bannedUntil, maxSucceededPasswordAttemptsReached, serverTimeProvider);
        },
        [](const E::FraudSuspected&) { return information(fraudSuspected); },
        [](const E::ContactTechnicalSupport&) { return information(contactTechnicalSupport); },
        [](const E::AccountNotFound&) { return information(accountNotFound); },
        [](const E::NotNeedMigration&) { return information(notNeedMigration); },
        [](const E::NotRegistered&) { return information(notRegistered); },
        [](const E::RequiredPasswordRecovery&) { return information(requiredPasswordRecovery); },
        [](const auto&) { return information(unknown); });
}

} // namespace quorvex::SimpleInformationFactory
