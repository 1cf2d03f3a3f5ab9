<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>Quorvex</name>
    <message>
        <source>About.info</source>
        <extracomment>Мы помогаем оплачивать товары и услуги, отправлять и получать деньги. В Zelvanta вы можете быстро и бесплатно создать электронный кошелёк и выпустить виртуальную или пластиковую карту.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About.Sections.App.tag</source>
        <extracomment>Открыть</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About.Sections.App.text</source>
        <extracomment>Zelvanta</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About.Sections.App.title</source>
        <extracomment>Приложение</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About.Sections.Availabe.Banner.Button.title</source>
        <extracomment>Скачать</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About.Sections.Availabe.Banner.subtitle</source>
        <extracomment>История операций, переводы и платежи — всегда под рукой</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About.Sections.Availabe.Banner.title</source>
        <extracomment>Приложение Zelvanta</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About.Sections.Availabe.text</source>
        <extracomment>Zelvanta — один из крупнейших платёжных сервисов в России. На сайте и в приложении можно оплачивать любые квитанции, штрафы, кредиты.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About.Sections.Availabe.title</source>
        <extracomment>Что ещё можно в Zelvanta</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About.Sections.Links.Link.title</source>
        <extracomment>Сайт Zelvanta</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About.Sections.Links.title</source>
        <extracomment>Быстрые ссылки</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About.subtitle</source>
        <extracomment>Это сервис для платежей в интернете и реальном мире</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About.title</source>
        <extracomment>Zelvanta</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AccountForRecoveryNotFound.buttonTitle</source>
        <extracomment>Создать кошелёк</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AccountForRecoveryNotFound.textWithButton</source>
        <extracomment>Такого телефона у нас нет. Вы можете указать другой номер или создать новый кошелёк.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AccountForRecoveryNotFound.textWithoutButton</source>
        <extracomment>Такого телефона у нас нет. Проверьте, возможно в номере была опечатка.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AccountList.activeSectionTitle</source>
        <extracomment>Активные</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AccountList.corporateBankingMessageSubtitle</source>
        <extracomment>Вы перейдёте к форме — заполните её, и мы поможем восстановить пароль</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AccountList.corporateBankingMessageTitle</source>
        <extracomment>РКО</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AccountList.corporateUserSubtitle</source>
        <extracomment>Откроется форма — заполните её, и мы поможем с паролем</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AccountList.createAccountTitle</source>
        <extracomment>Создать новый аккаунт</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AccountList.title</source>
        <extracomment>Выберите аккаунт</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AccountList.updateSectionTitle</source>
        <extracomment>Нужно обновить</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>accountNotFound.message</source>
        <extracomment>Такого профиля у нас нет</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AppleAccounNotConnected.enrollButton</source>
        <extracomment>Создать кошелёк</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AppleAccounNotConnected.loginButton</source>
        <extracomment>Войти</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AppleAccounNotConnected.ScreenTitle</source>
        <extracomment>Нужно привязать Apple ID к кошельку</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AppleAccounNotConnected.socialAccountTitle</source>
        <extracomment>Apple ID</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AppleAccounNotConnected.text</source>
        <extracomment>Для этого войдите в свой кошелёк или создайте новый.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authorization.ConfirmEmail.AccessibilityLabel.question</source>
        <extracomment>Подсказка</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authorization.ConfirmPhone.AccessibilityLabel.question</source>
        <extracomment>Подсказка</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ChangePhone.Alert.cancel</source>
        <extracomment>Нет, не надо</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ChangePhone.Alert.message</source>
        <extracomment>Сначала мы отправим смс с кодом на действующий номер. Нужно будет указать его на следующем шаге</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ChangePhone.Alert.ok</source>
        <extracomment>Да, меняем</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ChangePhone.Alert.title</source>
        <extracomment>Изменить телефон?</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ChangePhone.title</source>
        <extracomment>Теперь - новый номер</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ChoosedOption.submitButtonTitle</source>
        <extracomment>Дальше</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ChooseEmail.emailHeaderTitle</source>
        <extracomment>выбранная почта</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ChooseEmail.subtitle</source>
        <extracomment>В этом аккаунте несколько почтовых ящиков — выберите, какой оставить для входа и восстановления доступа.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ChooseEmail.title</source>
        <extracomment>Выберите почту</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ChoosePhone.phoneHeaderTitle</source>
        <extracomment>выбранный телефон</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ChoosePhone.subtitle</source>
        <extracomment>В этом аккаунте несколько телефонов — выберите, какой оставить: для смс-паролей и восстановления доступа.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ChoosePhone.title</source>
        <extracomment>Выберите телефон</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>codeExpiredError.message</source>
        <extracomment>Время жизни кода истекло</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfirmAuxScope.Alert.message</source>
        <extracomment>Без доступа заплатить кошельком Zelvanta не получится.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfirmAuxScope.Alert.title</source>
        <extracomment>Запретить доступ к данным?</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfirmAuxScope.applicationTitle</source>
        <extracomment>Для оплаты приложению %@ нужен доступ к данным вашего профиля Zelvanta:</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfirmAuxScope.title</source>
        <extracomment>Нужен доступ к вашим данным</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfirmAuxScopePresenter.defaultUserName</source>
        <extracomment>Ваше имя</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfirmAuxScopePresenter.Placeholder.buttonTitle</source>
        <extracomment>Попробовать ещё раз</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfirmAuxScopePresenter.Placeholder.text</source>
        <extracomment>Не сработало. Пожалуйста, попробуйте снова</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfirmEmail.ChangeEmail.codeControlTopHint</source>
        <extracomment>Код из письма</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfirmEmail.ChangeEmail.description</source>
        <extracomment>Отправили письмо на действующую почту: %@</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfirmEmail.ChangeEmail.impossibleButtonTitle</source>
        <extracomment>Не могу получить письмо</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfirmEmail.ChangeEmail.remainingTimeText</source>
        <extracomment>Получить новый код через %@</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfirmEmail.ChangeEmail.resendCodeButtonTitle</source>
        <extracomment>Отправить ещё раз</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfirmEmail.ChangeEmail.submitButtonTitle</source>
        <extracomment>Дальше</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfirmEmail.ChangeEmail.title</source>
        <extracomment>Введите код из письма</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfirmEmail.ChangePassword.impossibleButtonTitle</source>
        <extracomment>Не могу получить письмо</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfirmEmail.ChangePassword.PasswordRecovery.codeControlTopHint</source>
        <extracomment>Код из письма</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfirmEmail.ChangePassword.PasswordRecovery.description</source>
        <extracomment>Отправили письмо на действующую почту: %@</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfirmEmail.ChangePassword.PasswordRecovery.remainingTimeText</source>
        <extracomment>Получить новый код через %@</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfirmEmail.ChangePassword.PasswordRecovery.resendCodeButtonTitle</source>
        <extracomment>Отправить ещё раз</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfirmEmail.ChangePassword.PasswordRecovery.submitButtonTitle</source>
        <extracomment>Дальше</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfirmEmail.ChangePassword.PasswordRecovery.title</source>
        <extracomment>Введите код из письма</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfirmEmail.Enrollment.codeControlTopHint</source>
        <extracomment>Код из письма</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfirmEmail.Enrollment.description</source>
        <extracomment>Для подтверждения почты отправили код на %@</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfirmEmail.Enrollment.remainingTimeText</source>
        <extracomment>Запросить ещё раз через %@</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfirmEmail.Enrollment.resendCodeButtonTitle</source>
        <extracomment>Отправить ещё раз</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfirmEmail.Enrollment.submitButtonTitle</source>
        <extracomment>Дальше</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfirmEmail.Enrollment.title</source>
        <extracomment>Теперь - код из письма</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfirmEmail.Login.codeControlTopHint</source>
        <extracomment>Код из письма</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfirmEmail.Login.description</source>
        <extracomment>Для подтверждения почты отправили код на %@</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfirmEmail.Login.remainingTimeText</source>
        <extracomment>Запросить ещё раз через %@</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfirmEmail.Login.resendCodeButtonTitle</source>
        <extracomment>Отправить ещё раз</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfirmEmail.Login.submitButtonTitle</source>
        <extracomment>Дальше</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfirmEmail.Login.title</source>
        <extracomment>Проверьте почту: там письмо</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfirmEmail.Migration.codeControlTopHint</source>
        <extracomment>Код из письма</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfirmEmail.Migration.description</source>
        <extracomment>Для подтверждения почты отправили код на %@</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfirmEmail.Migration.remainingTimeText</source>
        <extracomment>Запросить ещё раз через %@</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfirmEmail.Migration.resendCodeButtonTitle</source>
        <extracomment>Отправить ещё раз</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfirmEmail.Migration.submitButtonTitle</source>
        <extracomment>Дальше</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfirmEmail.Migration.title</source>
        <extracomment>Теперь - код из письма</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfirmEmail.PasswordRecovery.codeControlTopHint</source>
        <extracomment>Код из письма</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfirmEmail.PasswordRecovery.description</source>
        <extracomment>Отправили письмо на действующую почту: %@</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfirmEmail.PasswordRecovery.remainingTimeText</source>
        <extracomment>Получить новый код через %@</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfirmEmail.PasswordRecovery.resendCodeButtonTitle</source>
        <extracomment>Отправить ещё раз</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfirmEmail.PasswordRecovery.submitButtonTitle</source>
        <extracomment>Дальше</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfirmEmail.PasswordRecovery.title</source>
        <extracomment>Введите код из письма</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfirmPhone.ChangeEmail.description</source>
        <extracomment>Отправили проверочный код на %@</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfirmPhone.ChangeEmail.impossibleButtonTitle</source>
        <extracomment>У меня нет доступа к телефону</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfirmPhone.ChangeEmail.remainingTimeText</source>
        <extracomment>Получить новый код через %@</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfirmPhone.ChangeEmail.resendCodeButtonTitle</source>
        <extracomment>Отправить ещё раз</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfirmPhone.ChangeEmail.title</source>
        <extracomment>Введите код из смс</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfirmPhone.ChangePassword.description</source>
        <extracomment>Отправили проверочный код на %@</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfirmPhone.ChangePassword.impossibleButtonTitle</source>
        <extracomment>У меня нет доступа к телефону</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfirmPhone.ChangePassword.remainingTimeText</source>
        <extracomment>Получить новый код через %@</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfirmPhone.ChangePassword.resendCodeButtonTitle</source>
        <extracomment>Отправить ещё раз</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfirmPhone.ChangePassword.title</source>
        <extracomment>Введите код из смс</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfirmPhone.ChangePhone.description</source>
        <extracomment>Отправили проверочный код на %@</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfirmPhone.ChangePhone.remainingTimeText</source>
        <extracomment>Получить новый код через %@</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfirmPhone.ChangePhone.resendCodeButtonTitle</source>
        <extracomment>Отправить ещё раз</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfirmPhone.ChangePhone.title</source>
        <extracomment>Введите код из смс</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfirmPhone.Enrollment.description</source>
        <extracomment>Отправили проверочный код на %@</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfirmPhone.Enrollment.remainingTimeText</source>
        <extracomment>Запросить ещё раз через %@</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfirmPhone.Enrollment.resendCodeButtonTitle</source>
        <extracomment>Отправить ещё раз</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfirmPhone.Enrollment.title</source>
        <extracomment>Введите код из смс</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfirmPhone.Login.description</source>
        <extracomment>Отправили проверочный код на %@</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfirmPhone.Login.remainingTimeText</source>
        <extracomment>Запросить ещё раз через %@</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfirmPhone.Login.resendCodeButtonTitle</source>
        <extracomment>Отправить ещё раз</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfirmPhone.Login.title</source>
        <extracomment>Введите код из смс</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfirmPhone.Migration.description</source>
        <extracomment>Отправили проверочный код на %@</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfirmPhone.Migration.remainingTimeText</source>
        <extracomment>Запросить ещё раз через %@</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfirmPhone.Migration.resendCodeButtonTitle</source>
        <extracomment>Отправить ещё раз</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfirmPhone.Migration.title</source>
        <extracomment>Введите код из смс</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfirmPhone.PasswordRecovery.description</source>
        <extracomment>Отправили проверочный код на %@</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfirmPhone.PasswordRecovery.remainingTimeText</source>
        <extracomment>Получить новый код через %@</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfirmPhone.PasswordRecovery.resendCodeButtonTitle</source>
        <extracomment>Отправить ещё раз</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfirmPhone.PasswordRecovery.title</source>
        <extracomment>Введите код из смс</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfirmScope.Alert.allowActionTitle</source>
        <extracomment>Разрешить</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfirmScope.Alert.forbidActionTitle</source>
        <extracomment>Запретить</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfirmScope.Alert.message</source>
        <extracomment>Без доступа к данным войти не получится — отправим вас к началу</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfirmScope.Alert.title</source>
        <extracomment>Доступ нужен для входа</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfirmScope.applicationTitle</source>
        <extracomment>Приложение %@ запрашивает доступ:</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfirmScope.Button.allowTitle</source>
        <extracomment>Разрешить</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfirmScope.Button.forbidTitle</source>
        <extracomment>Запретить</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfirmScope.scopeBody</source>
        <extracomment>— %@</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfirmScope.title</source>
        <extracomment>Разрешите доступ к данным</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConnectSocialAccount.Placeholder.buttonTitle</source>
        <extracomment>Попробовать ещё раз</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConnectSocialAccount.Placeholder.text</source>
        <extracomment>Не сработало. Пожалуйста, попробуйте снова</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DisplayName.Change.error</source>
        <extracomment>Какой-то символ не подходит. Выберите другое имя</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DisplayName.Change.title</source>
        <extracomment>Введите новое имя</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DisplayName.New.title</source>
        <extracomment>Введите имя</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DisplayName.Submit.Button.title</source>
        <extracomment>Сохранить</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DisplayName.Text.Editor.topHint</source>
        <extracomment>имя или ник</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>emailAlreadyTaken.message</source>
        <extracomment>Эта почта уже зарегистрирована. Можно вернуться назад и войти в аккаунт или создать тут новый</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>emailQuarantined.message</source>
        <extracomment>Нужен другой адрес. Когда-то вы удалили кошелёк с такой почтой, использовать её снова нельзя</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EnterEsiaCode.ErrorState.buttinTitle</source>
        <extracomment>Начать сначала</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EnterEsiaCode.ErrorState.text</source>
        <extracomment>Попробуйте войти по-другому: с телефоном или почтой</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EnterEsiaCode.ErrorState.title</source>
        <extracomment>Не сработало</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EnterIdentifier.identifierControlPlaceholder</source>
        <extracomment>Почта или телефон</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EnterIdentifier.illegalParametersError</source>
        <extracomment>Похоже на опечатку. Проверьте, пожалуйста</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EnterIdentifier.migrationBannerSummary</source>
        <extracomment>Начнём</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EnterIdentifier.submitButtonTitle</source>
        <extracomment>Дальше</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EnterIdentifier.title</source>
        <extracomment>Вход</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EnterPassword.changePasswordTitle</source>
        <extracomment>Укажите пароль</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EnterPassword.passwordControlPlaceholder</source>
        <extracomment>Пароль</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EnterPassword.recoverPasswordButtonTitle</source>
        <extracomment>Не помню пароль</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EnterPassword.submitButtonTitle</source>
        <extracomment>Дальше</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EnterPassword.subtitle</source>
        <extracomment>Но никому его не говорите — пароли и смс-коды спрашивают только мошенники.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EnterPassword.title</source>
        <extracomment>Укажите пароль от аккаунта</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EnterPhone.noAccessButtonTitle</source>
        <extracomment>Нет доступа к телефону</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EnterPhone.phoneControlTopHint</source>
        <extracomment>Телефон (Россия)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EnterPhone.submitButtonTitle</source>
        <extracomment>Отправить смс-код</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EnterPhone.title</source>
        <extracomment>Ваш мобильный</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EnterSberIdCode.ErrorState.buttinTitle</source>
        <extracomment>Начать сначала</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EnterSberIdCode.ErrorState.text</source>
        <extracomment>Попробуйте войти по-другому: с телефоном или почтой</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EnterSberIdCode.ErrorState.title</source>
        <extracomment>Не сработало</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EnterVkIdCode.ErrorState.buttonTitle</source>
        <extracomment>Начать сначала</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EnterVkIdCode.ErrorState.text</source>
        <extracomment>Попробуйте войти по-другому: с телефоном или почтой</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EnterVkIdCode.ErrorState.title</source>
        <extracomment>Не сработало</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error.Default.message</source>
        <extracomment>Ой! Что-то пошло не так</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EsiaAccounNotConnected.ScreenTitle</source>
        <extracomment>Нужно привязать Госуслуги к кошельку</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EsiaAccounNotConnected.socialAccountTitle</source>
        <extracomment>Госуслуги</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EsiaAccounNotConnected.text</source>
        <extracomment>Для этого войдите в свой кошелёк или создайте новый.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info.Email.buttonTitle</source>
        <extracomment>Написать в поддержку</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info.Email.text</source>
        <extracomment>— В адресе опечатка (проверьте каждый символ)
— Письмо попало в спам

Если в спаме ничего нет, адрес правильный, и новые письма тоже не доходят, напишите нам</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info.Email.title</source>
        <extracomment>Почему письмо не приходит?</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info.Sms.buttonTitle</source>
        <extracomment>Написать в поддержку</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info.Sms.text</source>
        <extracomment>— Просто задерживается на пару минут, иногда такое бывает
— У оператора технические проблемы

Если у оператора всё хорошо, но смс
не приходит даже с третьей попытки, напишите нам</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info.Sms.title</source>
        <extracomment>Почему смс не приходит?</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalidCodeAttemptsLeft.message</source>
        <extracomment>Это не тот код. Проверьте и введите ещё раз. Осталось попыток %@</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalidCodeZeroAttmempts.message</source>
        <extracomment>Код опять неверный. Попытки кончились</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalidPasswordAttemptsLeft.message</source>
        <extracomment>Не подходит. Проверьте: должно быть минимум 8 символов, хотя бы одна заглавная буква и цифра. Осталось попыток: %@</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalidPasswordOrAccountAttemptsLeft.message</source>
        <extracomment>Введён неверный пароль или идентификатор аккаунта. Осталось попыток: %@</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalidPasswordOrAccountZeroAttempts.message</source>
        <extracomment>Введён неверный пароль или идентификатор аккаунта. Попытки кончились</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalidPasswordZeroAttempts.message</source>
        <extracomment>Пароль опять неверный. Попытки кончились</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kit.ActivityIndicator.name</source>
        <extracomment>Загрузка</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kit.Alert.acknowledge</source>
        <extracomment>Понятно</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kit.CheckRequirement.met</source>
        <extracomment>Выполнено</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kit.CodeControl.name</source>
        <extracomment>Код</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kit.NavigationBar.back</source>
        <extracomment>Назад</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kit.NavigationBar.close</source>
        <extracomment>Закрыть</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kit.TextControl.clear</source>
        <extracomment>Очистить</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kit.TextControl.conceal</source>
        <extracomment>Скрыть пароль</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kit.TextControl.reveal</source>
        <extracomment>Показать пароль</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MigrationInformationScreen.defaultButtonTitle</source>
        <extracomment>Понятно, к делу!</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MigrationScreenByLoginBanner.buttonTitle</source>
        <extracomment>Понятно, к делу!</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MigrationScreenByLoginBanner.defaultConditionsText</source>
        <extracomment>На лимиты, комиссии и остальные условия использования кошелька это никак не влияет: &lt;a href="%@"&gt;вот подробности&lt;/a&gt;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MigrationScreenByLoginBanner.defaultText</source>
        <extracomment>Потому что теперь кошелёк — в Zelvanta, отдельно от аккаунта в Drumveld.

— Что останется как раньше: номер кошелька, ваши настройки, условия использования.

— Что поменяется: вместо логина (как в Drumveld) у вас будет почта или телефон. Пароль тоже можно обновить.

— Сейчас нужно: войти в аккаунт Drumveld, где есть кошелёк.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MigrationScreenByLoginBanner.defaultTitle</source>
        <extracomment>Зачем куда-то переходить?</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MigrationScreenByNonMigratedAccount.buttonTitle</source>
        <extracomment>Понятно, к делу!</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MigrationScreenByNonMigratedAccount.defaultConditionsText</source>
        <extracomment>На лимиты, комиссии и остальные условия использования кошелька это никак не влияет: &lt;a href="%@"&gt;вот подробности&lt;/a&gt;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MigrationScreenByNonMigratedAccount.defaultText</source>
        <extracomment>Раньше вы заходили в кошелёк с логином и паролем Drumveld, теперь нужен профиль Zelvanta.
Сейчас поможем его получить:

— вы зайдёте с логином и паролем Drumveld,
— разрешите Zelvanta доступ к имени и почте,
— придумаете новый пароль.

У вас появится профиль Zelvanta с прежним кошельком внутри.
Для входа — почта и пароль, для подтверждений — смс-коды.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MigrationScreenByNonMigratedAccount.defaultTitle</source>
        <extracomment>Пора перейти в Zelvanta</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minutes</source>
        <extracomment>%@ мин</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NotRegisteredAccount.ActionSheet.callToSupport</source>
        <extracomment>Позвонить</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NotRegisteredAccount.ActionSheet.cancel</source>
        <extracomment>Отменить</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NotRegisteredAccount.ActionSheet.writeToSupport</source>
        <extracomment>Написать на почту</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NotRegisteredAccount.Cell.faq</source>
        <extracomment>Вопросы и ответы</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NotRegisteredAccount.Cell.support</source>
        <extracomment>Обратиться в поддержку</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NotRegisteredAccount.enrollmentButtonTitle</source>
        <extracomment>Создать новый профиль</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NotRegisteredAccount.text</source>
        <extracomment>Попробуйте войти с другой почтой или создайте новый профиль</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NotRegisteredAccount.title</source>
        <extracomment>Такого профиля у нас нет</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OptionList.searchPlaceholder</source>
        <extracomment>Поиск</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>passwordRequirementsViolated.message</source>
        <extracomment>Нарушены требования к паролю: %@ </extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ProcessFailureError.AccountNotFound.buttonTitle</source>
        <extracomment>Создать новый профиль</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ProcessFailureError.AccountNotFound.text</source>
        <extracomment>Попробуйте войти с другой почтой или создайте новый профиль.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ProcessFailureError.AccountNotFound.title</source>
        <extracomment>Такого профиля у нас нет</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ProcessFailureError.ContactTheTechnicalSupport.buttonTitle</source>
        <extracomment>Написать в поддержку</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ProcessFailureError.ContactTheTechnicalSupport.text</source>
        <extracomment>Поможем разобраться</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ProcessFailureError.ContactTheTechnicalSupport.title</source>
        <extracomment>Напишите нам</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ProcessFailureError.FraudSuspected.buttonTitle</source>
        <extracomment>Ок, начнём заново</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ProcessFailureError.FraudSuspected.text</source>
        <extracomment>Возможно, что это был разовый технический сбой. Попробуйте заново: сейчас или немного позже.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ProcessFailureError.FraudSuspected.title</source>
        <extracomment>Связь прервалась</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ProcessFailureError.MaxSucceededPasswordAttemptsReached.buttonTitle</source>
        <extracomment>К началу</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ProcessFailureError.MaxSucceededPasswordAttemptsReached.text</source>
        <extracomment>Вы потратили все попытки ввести пароль, теперь нужна пауза. Потом можно начать сначала.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ProcessFailureError.MaxSucceededPasswordAttemptsReached.title</source>
        <extracomment>Подождите до %@ и начните сначала</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ProcessFailureError.MaxWrongPasswordAttemptsReached.buttonTitle</source>
        <extracomment>К началу</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ProcessFailureError.MaxWrongPasswordAttemptsReached.text</source>
        <extracomment>Вы потратили все попытки ввести пароль, теперь нужна пауза. Потом можно начать сначала.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ProcessFailureError.MaxWrongPasswordAttemptsReached.title</source>
        <extracomment>Подождите до %@ и начните сначала</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ProcessFailureError.NotNeedMigration.buttonTitle</source>
        <extracomment>Хорошо, пойдёмте</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ProcessFailureError.NotNeedMigration.text</source>
        <extracomment>Похоже, вы уже всё обновили — дополнительных данных не нужно. Для входа используйте почту, которую только что указали.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ProcessFailureError.NotNeedMigration.title</source>
        <extracomment>Осталось войти</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ProcessFailureError.NotRegistered.buttonTitle</source>
        <extracomment>Создать новый профиль</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ProcessFailureError.NotRegistered.text</source>
        <extracomment>Попробуйте войти с другой почтой или создайте новый профиль.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ProcessFailureError.NotRegistered.title</source>
        <extracomment>Такого профиля у нас нет</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ProcessFailureError.RequiredPasswordRecovery.buttonTitle</source>
        <extracomment>Хорошо</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ProcessFailureError.RequiredPasswordRecovery.text</source>
        <extracomment>Давайте восстановим ваш пароль и доступ к аккаунту</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ProcessFailureError.RequiredPasswordRecovery.title</source>
        <extracomment>Давайте разберёмся с паролем</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ProcessFailureError.TemporaryBanned.buttonTitle</source>
        <extracomment>К началу</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ProcessFailureError.TemporaryBanned.text</source>
        <extracomment>После этого можно начать сначала.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ProcessFailureError.TemporaryBanned.title</source>
        <extracomment>Подождите до %@</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ProcessFailureError.Unknown.buttonTitle</source>
        <extracomment>Ок, начнём заново</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ProcessFailureError.Unknown.text</source>
        <extracomment>Возможно, что это был разовый технический сбой. Попробуйте заново: сейчас или немного позже.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ProcessFailureError.Unknown.title</source>
        <extracomment>Связь прервалась</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile.Alert.changeEmailMessage</source>
        <extracomment>Сначала нужно будет подтвердить действующую почту. Для этого отправим вам письмо с кодом</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile.Alert.changeEmailTitle</source>
        <extracomment>Вы хотите перейти к редактированию почты?</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile.Alert.changePasswordMessage</source>
        <extracomment>Предупреждение о необходимости перелогиниться после смены пароля</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile.Alert.changePasswordTitle</source>
        <extracomment>Вы хотите перейти к редактированию пароля?</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile.Alert.disconnectAppleIdMessage</source>
        <extracomment>Вы не сможете больше авторизовываться в Zelvanta с помощью Apple ID</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile.Alert.disconnectAppleIdTitle</source>
        <extracomment>Вы хотите отключить авторизации Apple ID?</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile.Alert.disconnectEsiaIdMessage</source>
        <extracomment>Для входа всегда будут нужны почта, телефон и пароль</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile.Alert.disconnectEsiaIdTitle</source>
        <extracomment>Отвязать кошелёк от Esia ID?</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile.Alert.disconnectSberIdMessage</source>
        <extracomment>Вы не сможете больше авторизовываться в Zelvanta с помощью Сбер ID</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile.Alert.disconnectSberIdTitle</source>
        <extracomment>Отвязать Сбер ID %@ от Zelvanta?</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile.Alert.disconnectVkIdMessage</source>
        <extracomment>Для входа всегда будут нужны почта, телефон и пароль</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile.Alert.disconnectVkIdTitle</source>
        <extracomment>Отвязать кошелёк от VK ID?</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile.Alert.noButtonTitle</source>
        <extracomment>Нет, не надо</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile.Alert.noDisconnectSocialAccountButtonTitle</source>
        <extracomment>Нет, не сейчас</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile.Alert.yesButtonTitle</source>
        <extracomment>Да, меняем</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile.Alert.yesDisconnectSocialAccountButtonTitle</source>
        <extracomment>Да</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile.deleteAccount</source>
        <extracomment>Удалить аккаунт из системы Zelvanta</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile.emailPlaceholder</source>
        <extracomment>Добавить почту</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile.emailTitle</source>
        <extracomment>почта</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile.namePlaceholder</source>
        <extracomment>Добавить имя</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile.nameTitle</source>
        <extracomment>имя</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile.NotificationFail.appleIdAlreadyBound</source>
        <extracomment>Ваш Apple ID уже привязан к другому кошельку</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile.NotificationFail.esiaIdAlreadyBound</source>
        <extracomment>Ваш Esia ID уже привязан к другому кошельку</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile.NotificationFail.sberIdAlreadyBound</source>
        <extracomment>Ваш Сбер ID уже привязан к другому кошельку</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile.NotificationFail.vkIdAlreadyBound</source>
        <extracomment>Ваш VK ID уже привязан к другому кошельку</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile.NotificationSuccess.addName</source>
        <extracomment>Готово. Добавили имя</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile.NotificationSuccess.changeEmailSubtitle</source>
        <extracomment>Используйте её для входа в профиль и восстановления пароля. 
Все уведомления (если они включены) будут приходить на новую почту.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile.NotificationSuccess.changeEmailTitle</source>
        <extracomment>Готово! Подтвердили почту %@</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile.NotificationSuccess.changeName</source>
        <extracomment>Готово. Сохранили новое имя</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile.NotificationSuccess.changePhoneSubtitle</source>
        <extracomment>Можно использовать его для входа в профиль. А ещё на этот номер будут приходить смс-коды для подтверждения операций.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile.NotificationSuccess.changePhoneTitle</source>
        <extracomment>Готово! Привязали новый телефон: %@</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile.NotificationSuccess.connectAppleId</source>
        <extracomment>Готово! Теперь вы можете входить в Zelvanta по Apple ID</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile.NotificationSuccess.connectEsiaId</source>
        <extracomment>Готово! Теперь вы можете входить в Zelvanta по Esia ID</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile.NotificationSuccess.connectSberId</source>
        <extracomment>Готово! Теперь вы можете входить в Zelvanta по Сбер ID</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile.NotificationSuccess.connectVkId</source>
        <extracomment>Готово! Теперь вы можете входить в Zelvanta по VK ID</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile.passwordPlaceholder</source>
        <extracomment>Изменить пароль</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile.passwordTitle</source>
        <extracomment>пароль</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile.phonePlaceholder</source>
        <extracomment>Добавить телефон</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile.phoneTitle</source>
        <extracomment>телефон</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile.Placeholder.buttonTitle</source>
        <extracomment>Попробовать ещё раз</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile.Placeholder.text</source>
        <extracomment>Данные аккаунта не смогли загрузиться. Пожалуйста, попробуйте снова</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile.Section.accountDeletion</source>
        <extracomment>Удаление аккаунта</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile.Section.personalData</source>
        <extracomment>личные данные</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile.Section.safetyTitle</source>
        <extracomment>безопасность</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile.Section.socialAccount</source>
        <extracomment>Быстрый вход</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile.SocialAccount.Button.connect</source>
        <extracomment>Подключить</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile.SocialAccount.Button.disconnect</source>
        <extracomment>Отключить</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ProfilePresenter.NotificationFail.submitButtinTitle</source>
        <extracomment>Хорошо</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ProfilePresenter.NotificationSuccess.submitButtinTitle</source>
        <extracomment>Хорошо</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RestartEnrollmentAlert.message</source>
        <extracomment>Регистрация немного затянулась. Давайте попробуем ещё раз</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RestartEnrollmentAlert.submitButtonTitle</source>
        <extracomment>Хорошо</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RestartEnrollmentAlert.title</source>
        <extracomment>Нужно начать заново</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RestartLoginAlert.submitButtonTitle</source>
        <extracomment>Хорошо</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RestartLoginAlert.title</source>
        <extracomment>Нужно начать заново</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RestartLogintAlert.message</source>
        <extracomment>Вход в аккаунт немного затянулся. Давайте попробуем ещё раз</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RestartProcessAlert.message</source>
        <extracomment>Пауза затянулась - давайте попробуем ещё раз</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RestartProcessAlert.submitButtonTitle</source>
        <extracomment>Хорошо</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RestartProcessAlert.title</source>
        <extracomment>Нужно начать заново</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SberAccounNotConnected.ScreenTitle</source>
        <extracomment>Нужно привязать Cбер ID к кошельку</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SberAccounNotConnected.socialAccountTitle</source>
        <extracomment>Сбер ID</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SberAccounNotConnected.text</source>
        <extracomment>Для этого войдите в свой кошелёк или создайте новый. Важно: Сбер ID можно привязать только к одному кошельку.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>seconds</source>
        <extracomment> %@ сек</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SetEmail.AddEmail.emailControlTopHint</source>
        <extracomment>Почта</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SetEmail.AddEmail.submitButtonTitle</source>
        <extracomment>Отправить письмо с кодом</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SetEmail.AddEmail.title</source>
        <extracomment>Укажите вашу почту</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SetEmail.defaultDescription</source>
        <extracomment>Для чеков и восстановления доступа</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SetEmail.defaultOffersSwitchTitle</source>
        <extracomment>Хочу получать новости сервиса, скидки, опросы: максимум раз в неделю</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SetEmail.EditEmail.emailControlTopHint</source>
        <extracomment>Почта</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SetEmail.EditEmail.submitButtonTitle</source>
        <extracomment>Отправить письмо с кодом</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SetEmail.EditEmail.title</source>
        <extracomment>Укажите вашу почту</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SetEmail.Enrollment.emailControlTopHint</source>
        <extracomment>Почта</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SetEmail.Enrollment.submitButtonTitle</source>
        <extracomment>Отправить письмо с кодом</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SetEmail.Enrollment.title</source>
        <extracomment>Укажите вашу почту</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SetEmail.Migration.emailControlTopHint</source>
        <extracomment>Почта</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SetEmail.Migration.submitButtonTitle</source>
        <extracomment>Отправить письмо с кодом</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SetEmail.Migration.title</source>
        <extracomment>Укажите вашу почту</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SetPassword.defaultUserAgreement</source>
        <extracomment>Нажимая кнопку, я подтверждаю осведомлённость и согласие &lt;a href="%@"&gt;со всеми юридическими условиями Зелванты &lt;/a&gt; и с тем, что если я не подключу информирование об операциях на почту или телефон, единственным каналом информирования будет история моих операций — на сайте и в приложении Зелванты</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SetPassword.defaultUserWithEmailAgreement</source>
        <extracomment>Нажимая кнопку, я подтверждаю осведомлённость и согласие &lt;a href="%@"&gt;со всеми юридическими условиями сервиса&lt;/a&gt;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SetPassword.Enrollment.passwordConfirmationControlPlaceholder</source>
        <extracomment>Пароль ещё раз</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SetPassword.Enrollment.passwordControlPlaceholder</source>
        <extracomment>Пароль</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SetPassword.Enrollment.submitButtonTitle</source>
        <extracomment>Дальше</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SetPassword.Enrollment.title</source>
        <extracomment>Придумайте пароль</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SetPassword.Error.passwordHasIllegalCharacters</source>
        <extracomment>Пароль содержит недопустимые символы</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SetPassword.Error.passwordIsEmpty</source>
        <extracomment>Повторите пароль</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SetPassword.Error.passwordIsTooLong</source>
        <extracomment>Максимум %@ символов</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SetPassword.Error.passwordNotCorrect</source>
        <extracomment>Придумайте пароль, соответствующий условиям</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SetPassword.Error.passwordsAreNotIdentical</source>
        <extracomment>Не совпадают. Проверьте и попробуйте снова</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SetPassword.Migration.passwordConfirmationControlPlaceholder</source>
        <extracomment>Пароль ещё раз</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SetPassword.Migration.passwordControlPlaceholder</source>
        <extracomment>Пароль</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SetPassword.Migration.submitButtonTitle</source>
        <extracomment>Дальше</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SetPassword.Migration.title</source>
        <extracomment>Придумайте пароль</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SetPassword.PasswordChange.passwordConfirmationControlPlaceholder</source>
        <extracomment>Пароль ещё раз</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SetPassword.PasswordChange.passwordControlPlaceholder</source>
        <extracomment>Пароль</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SetPassword.PasswordChange.submitButtonTitle</source>
        <extracomment>Дальше</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SetPassword.PasswordChange.title</source>
        <extracomment>Придумайте пароль</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SetPassword.PasswordRecovery.passwordConfirmationControlPlaceholder</source>
        <extracomment>Пароль ещё раз</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SetPassword.PasswordRecovery.passwordControlPlaceholder</source>
        <extracomment>Пароль</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SetPassword.PasswordRecovery.submitButtonTitle</source>
        <extracomment>Дальше</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SetPassword.PasswordRecovery.title</source>
        <extracomment>Придумайте пароль</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SetPassword.Requirement.digit</source>
        <extracomment>Цифры</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SetPassword.Requirement.minLength</source>
        <extracomment>Минимум %@ символов</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SetPassword.Requirement.upperCaseAndLowerCaseLetter</source>
        <extracomment>Буквы (заглавные и строчные)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SetUpPhone.countryList</source>
        <extracomment>Выбор страны</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SetUpPhone.illegalParametersError</source>
        <extracomment>Похоже на опечатку. Проверьте, пожалуйста</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SetUpPhone.migrationSubtitle</source>
        <extracomment>Добавьте телефон — он нужен для смс-кодов и восстановления доступа</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SetUpPhone.phoneHint</source>
        <extracomment>Телефон (%@)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SetUpPhone.SberAuthTermsScreen.buttonTitle</source>
        <extracomment>Понятно</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SetUpPhone.SberAuthTermsScreen.text</source>
        <extracomment>Идентифицированный статус даёт максимум возможностей Zelvanta: расширенные лимиты, переводы, снятие наличных.

 Если у вас указаны данные российского паспорта в Сбер ID, то кошелёк сразу будет идентифицированным. Если нет — создадим анонимный, и можно будет подтвердить личность другим способом.

 В любом случае, вы сможете входить в профиль по Сбер ID.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SetUpPhone.SberAuthTermsScreen.title</source>
        <extracomment>Идентификация в Zelvanta</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SetUpPhone.selectCountryButtonTitle</source>
        <extracomment>Другая страна</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SetUpPhone.submitButtonTitle</source>
        <extracomment>Отправить смс-код</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SetUpPhone.title</source>
        <extracomment>Ваш мобильный</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SigninQrView.cancelButtonTitle</source>
        <extracomment>Отменить</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SigninQrView.Declined.buttonTitle</source>
        <extracomment>Сканировать ещё раз</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SigninQrView.Declined.text</source>
        <extracomment>Обновите QR-код на странице входа и отсканируйте ещё раз</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SigninQrView.Declined.title</source>
        <extracomment>Всё отменили, но можно попробовать снова</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SigninQrView.Fail.buttonTitle</source>
        <extracomment>Сканировать ещё раз</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SigninQrView.Fail.text</source>
        <extracomment>Вероятно, это был временный сбой: попробуйте снова или войдите в кошелёк как обычно.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SigninQrView.Fail.title</source>
        <extracomment>Не сработало</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SigninQrView.Initial.text</source>
        <extracomment>Информация об устройстве — %@</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SigninQrView.Initial.title</source>
        <extracomment>Хотите войти в Zelvanta?</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SigninQrView.signinButtonTitle</source>
        <extracomment>Славно</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SigninQrView.submitButtonTitle</source>
        <extracomment>Подтвердить вход</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SigninQrView.Success.text</source>
        <extracomment>Подтверждение сработало</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SigninQrView.Success.title</source>
        <extracomment>Отлично</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SocialAccount.Apple</source>
        <extracomment>Apple ID</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SocialAccount.Esia</source>
        <extracomment>Госуслуги</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SocialAccount.Sber</source>
        <extracomment>Сбер ID</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SocialAccount.Vk</source>
        <extracomment>VK ID</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StartChangeEmail.Placeholder.buttonTitle</source>
        <extracomment>Попробовать ещё раз</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StartChangeEmail.Placeholder.text</source>
        <extracomment>Не сработало. Пожалуйста, попробуйте снова</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StartChangePassword.Placeholder.buttonTitle</source>
        <extracomment>Попробовать ещё раз</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StartChangePassword.Placeholder.text</source>
        <extracomment>Не сработало. Пожалуйста, попробуйте снова</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StartChangePhone.Placeholder.buttonTitle</source>
        <extracomment>Попробовать ещё раз</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StartChangePhone.Placeholder.text</source>
        <extracomment>Не сработало. Пожалуйста, попробуйте снова</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StartEnrollment.Placeholder.buttonTitle</source>
        <extracomment>Попробовать ещё раз</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StartEnrollment.Placeholder.text</source>
        <extracomment>Не сработало. Пожалуйста, попробуйте снова</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StartLogin.Placeholder.buttonTitle</source>
        <extracomment>Попробовать ещё раз</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StartLogin.Placeholder.text</source>
        <extracomment>Не сработало. Пожалуйста, попробуйте снова</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StartMigration.Placeholder.buttonTitle</source>
        <extracomment>Попробовать ещё раз</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StartMigration.Placeholder.text</source>
        <extracomment>Не сработало. Пожалуйста, попробуйте снова</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StartPasswordRecovery.Placeholder.text</source>
        <extracomment>Не сработало. Пожалуйста, попробуйте снова</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>temporaryBanned.message</source>
        <extracomment>Похоже, вы уже пытались получить или ввести код. 
Теперь нужна пауза. Потом отправим новый код — автоматически.


Отправим код через %@</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooFrequentlyResend.message</source>
        <extracomment>Слишком часто запрашивается код. Отправить повторно можно %@</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TooFrequentlyResendError.buttonTitle</source>
        <extracomment>Понятно</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TooFrequentlyResendError.text</source>
        <extracomment>У вас было слишком много попыток получить код - теперь нужна пауза</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TooFrequentlyResendError.title</source>
        <extracomment>Подождите до %@</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooManyAccounts.message</source>
        <extracomment>У вас %@ аккаунтов на один телефон</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VkAccounNotConnected.ScreenTitle</source>
        <extracomment>Нужно привязать VK ID к кошельку</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VkAccounNotConnected.socialAccountTitle</source>
        <extracomment>VK ID</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VkAccounNotConnected.text</source>
        <extracomment>Для этого войдите в свой кошелёк или создайте новый.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web.Browser.reload</source>
        <extracomment>Обновить</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web.Failure.retry</source>
        <extracomment>Повторить</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web.Failure.text</source>
        <extracomment>Проверьте подключение к интернету и попробуйте ещё раз</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web.Failure.title</source>
        <extracomment>Страница не открылась</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WebView.retry</source>
        <extracomment>Повторить</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Host</name>
    <message>
        <source>ChangePasswordInformation.Info.text</source>
        <extracomment>Теперь нужно войти заново — уже с новым паролем</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ChangePasswordInformation.Info.title</source>
        <extracomment>Готово! Пароль поменяли</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ChangePasswordInformation.submitButtinTitle</source>
        <extracomment>Войти</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SetUpPhone.SberAuthTerms.link</source>
        <extracomment>идентифицированный статус</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SetUpPhone.SberAuthTerms.text</source>
        <extracomment>Создавая кошелёк со Сбер ID, вы получите %@</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
