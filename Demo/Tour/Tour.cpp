/*
 * Walks through the demo's flows in one fixed order, on one sandbox whose accounts keep what
 * earlier steps did to them. Each step presses a button of the host, goes through the screens by
 * their visible text, and ends on the event that the host must hear. Steps rely on the user being
 * signed in or out as the step before left it, and on the rules last given to the sandbox, so they
 * cannot be freely reordered.
 */
#include "Tour/Tour.h"

#include "Settings.h"
#include "Tour/Guide.h"

namespace demo {
namespace {

using namespace std::chrono_literals;

// The sandbox's ready-made accounts are entered with the first password, and the tour also
// registers with it. The second is what changing and recovering a password set.
constexpr char password[] = "Sandbox123";
constexpr char newPassword[] = "Brand9New";

class Tour final : public Guide {
public:
    using Guide::Guide;

    void play()
    {
        // `setRules` is given a whole set of rules: those not named here take their defaults and
        // don't carry over from an earlier call.
        sandbox.setRules({.resendDelay = 0s});
        shows("Quorvex demo", "host");
        signInWithMistakes();
        // These two need the user whom `signInWithMistakes` leaves signed in.
        useTheProfile();
        consentAndConfirm();
        signOut();
        chooseAccountAndConsent();
        registerAndChangeEverything();
        recoverPassword();
        signInThroughProviders();
        migrate();
        meetTrouble();
    }

private:
    void signInWithMistakes()
    {
        // The first sign-in runs under the default rules. The last line of this method brings back
        // the zero delay for the steps that follow.
        sandbox.setRules({});
        user.press("Sign in");
        shows("Вход", "identifier").type("9001");
        user.pressEnter();
        // The rejected text stays in the field, so it has to be cleared before the full number is
        // typed.
        shows("Похоже на опечатку", "identifier-error").clearField().type("+79001234567").pressEnter();
        shows("Введите код из смс", "sms-code").type("000000");
        shows("Это не тот код", "sms-code-error").press("Подсказка");
        shows("Почему смс не приходит?", "sms-help").pressEscape();
        // Typed without clearing first, unlike the other fields: the tour counts on the code field
        // being empty after a wrong code.
        enterSmsCode();
        shows("Укажите пароль от аккаунта", "password").type("wrong").pressEnter();
        // This must run before `recoverPassword`, which gives the account with this phone number
        // another password.
        shows("Осталось попыток", "password-error").clearField().type(password).pressEnter();
        hostHears("authorized");
        shows("SIGNED IN AS 1001", "host-signed-in");
        sandbox.setRules({.resendDelay = 0s});
    }

    void useTheProfile()
    {
        user.press("Profile");
        shows("ivan@example.com", "profile").choose("Profile.name");
        shows("Введите новое имя", "display-name").clearField().type("Ваня").pressEnter();
        hostHears("nameChanged");
        shows("Сохранили новое имя", "profile-toast").choose("Profile.socialAccount.Vk");
        // The first choice of VK binds it, with the identity that `Profile` passes on. The same
        // row then offers to unbind it, so the account ends without the binding it gained here.
        shows("Теперь вы можете входить", "profile-provider-bound").press("Хорошо").choose("Profile.socialAccount.Vk");
        shows("Отвязать кошелёк", "profile-unbind").press("Да").doesNotSee("Отключить").waitUntilIdle().pressClose();
        hostHears("profileClosed");
    }

    void consentAndConfirm()
    {
        user.press("Partner consent");
        shows("Видеть баланс кошелька", "partner-consent").press("Разрешить");
        hostHears("partnerAuthorized");

        user.press("Confirm a QR sign-in");
        shows("Хотите войти в Zelvanta?", "qr").press("Подтвердить вход");
        shows("Подтверждение сработало", "qr-accepted").press("Славно");
        hostHears("qrAccepted");
        // Pressing the button again makes the sandbox start a new sign-in, so this one can be
        // declined although the last was accepted.
        user.press("Confirm a QR sign-in").press("Отменить");
        shows("Всё отменили", "qr-declined").press("Сканировать ещё раз");
        hostHears("qrDeclined");
    }

    void chooseAccountAndConsent()
    {
        // Consent is asked for in this method alone; the rules at its end switch it off again.
        sandbox.setRules({.asksConsent = true, .resendDelay = 0s});
        user.press("Sign in").sees("Вход").type("+79002222222").pressEnter();
        enterSmsCode();
        shows("Выберите аккаунт", "accounts").choose("Магазин Анны");
        user.sees("Укажите пароль от аккаунта").type(password).pressEnter();
        // Refusing does not end the flow but raises an alert, from which access can still be
        // granted. The host thus hears "authorized" and no "cancelled" before it.
        shows("Разрешите доступ к данным", "consent").press("Запретить");
        shows("Доступ нужен для входа", "consent-alert").press("Разрешить");
        hostHears("authorized");
        signOut();
        sandbox.setRules({.resendDelay = 0s});
    }

    void registerAndChangeEverything()
    {
        user.press("Register").press("О Zelvanta");
        shows("Это сервис для платежей", "about").pressEscape().press("Другая страна");
        // Escape closes the list without a choice, which leads back to the phone screen with its
        // country unchanged.
        shows("Выбор страны", "countries").pressEscape().sees("Ваш телефон").type("9007654321");
        shows("Ваш телефон", "phone").pressEnter();
        enterSmsCode();
        user.sees("Придумайте пароль").type("short").press("Дальше");
        // Cleared because `enterNewPassword` types into the field as it finds it.
        shows("соответствующий условиям", "new-password-error").clearField();
        enterNewPassword(password, "new-password");
        user.sees("Укажите вашу почту").type("nina@example.com");
        // The title is already in sight; waiting for it again takes the picture with the address
        // filled in.
        shows("Укажите вашу почту", "email").pressEnter();
        enterEmailCode("email-code");
        hostHears("authorized");

        user.press("Change e-mail");
        shows("Укажите пароль", "change-email-password").type(password).pressEnter();
        enterEmailCode("change-email-code");
        user.sees("Укажите вашу почту").type("nina@example.org").pressEnter();
        enterEmailCode();
        hostHears("emailChanged");

        // From here on the account has `newPassword`, so the change of e-mail above, which types
        // the first one, has to come before.
        user.press("Change password").sees("Укажите пароль").type(password).pressEnter();
        enterSmsCode("change-password-code");
        enterNewPassword(newPassword);
        hostHears("passwordChanged");

        user.press("Change phone");
        shows("Изменить телефон?", "change-phone-alert").press("Да, меняем");
        // Two codes are needed: one before the new number is asked for, and one after it is
        // entered.
        enterSmsCode();
        shows("Теперь - новый номер", "change-phone").type("9001112233").pressEnter();
        enterSmsCode();
        hostHears("phoneChanged");

        user.press("Profile").choose("Profile.deleteAccount");
        // The deletion is a web page, hence the calls for pages. Closing it ends in "signedOut"
        // through the profile's authorization error, so `signOut` must not follow.
        showsPage("Удалить аккаунт?", "delete-account").pressInPage("delete").seesInPage("Аккаунт удалён").pressClose();
        hostHears("signedOut");
    }

    void recoverPassword()
    {
        user.press("Recover a password");
        shows("Ваш мобильный", "recovery-phone").type("9001234567").pressEnter();
        enterSmsCode();
        enterEmailCode();
        enterNewPassword(newPassword);
        shows("Пароль поменяли", "recovery-done").press("Войти");
        hostHears("recovered");

        // This is the number with several accounts from `chooseAccountAndConsent`. Escape leaves
        // before one is chosen, so no password changes.
        user.press("Recover a password").sees("Ваш мобильный").type("9002222222").pressEnter();
        enterSmsCode();
        shows("Выберите аккаунт", "recovery-accounts").pressEscape();
        hostHears("cancelled");

        user.press("Recover a password").sees("Ваш мобильный").type("9000000000").pressEnter();
        shows("Такого телефона у нас нет", "recovery-not-found").pressClose();
        hostHears("cancelled");
    }

    void signInThroughProviders()
    {
        // The host gets the code or token for these two from the sandbox, so no web page opens as
        // it does for the providers below.
        for (const char* button : {"Sign in with Apple", "Sign in with VK ID"}) {
            user.press(button);
            hostHears("authorized");
            signOut();
        }
        user.press("Sign in with SberId");
        showsPage("Вход через банк", "bank-page").pressInPage("bound");
        hostHears("authorized");
        signOut();
        user.press("Sign in with SberId").pressInPage("deny");
        shows("Попробуйте войти по-другому", "provider-error").press("Начать сначала");
        hostHears("cancelled");

        user.press("Sign in with Esia");
        // The identity is bound to no profile, so the user has to sign in by phone and password
        // first. That account has no e-mail yet, and `requestEmailIfAbsent` in the demo's settings
        // has the library ask for one.
        showsPage("Вход через госпортал", "state-provider-page").pressInPage("unbound");
        shows("Нужно привязать Госуслуги", "provider-not-connected").press("Войти");
        user.sees("Вход").type("+79003333333").pressEnter();
        enterSmsCode();
        user.sees("Укажите пароль от аккаунта").type(password).pressEnter();
        shows("Укажите вашу почту", "add-email").type("olga@example.com").pressEnter();
        enterEmailCode();
        hostHears("authorized");
        signOut();
    }

    void migrate()
    {
        user.press("Migrate with the host's token").sees("Выберите телефон").pressClose();
        hostHears("cancelled");
        user.press("Migrate from Drumveld").pressInPage("unregistered");
        shows("Такого профиля у нас нет", "migration-not-registered").choose("Обратиться в поддержку");
        shows("Написать на почту", "support-sheet").press("Отменить").pressClose();
        hostHears("cancelled");

        // The banner carries the text from `makeCustomization`, and must match it to the letter.
        user.press("Sign in").press("Кошелёк был в Drumveld? Перенесём его сюда");
        shows("Зачем куда-то переходить?", "migration-information").press("Понятно, к делу!");
        showsPage("Вход в Drumveld", "drumveld-page").pressInPage("migrate");
        shows("Выберите телефон", "migration-phone").press("Дальше");
        enterSmsCode();
        shows("Выберите почту", "migration-email").press("Дальше");
        enterEmailCode();
        enterNewPassword(password);
        hostHears("authorized");
        signOut();
    }

    void meetTrouble()
    {
        using quorvex::sandbox::Answer;
        // The tour counts on the scripted 502 being used up by the first request, so that trying
        // again reaches the sign-in screen.
        sandbox.script({.pathSuffix = "/login", .answer = Answer{.status = 502}});
        user.press("Sign in");
        shows("Не сработало", "start-failed").press("Попробовать ещё раз");

        // With one attempt allowed, a single wrong code blocks the sign-in instead of showing the
        // error that `signInWithMistakes` meets.
        sandbox.setRules({.attempts = 1, .resendDelay = 0s});
        user.sees("Вход").type("anna@example.com").pressEnter();
        shows("Проверьте почту", "login-email-code").type("000000").pressEnter();
        shows("Подождите до", "failure").press("К началу");
        hostHears("cancelled");

        // A negative lifetime makes a sign-in process expire before it starts, so the first thing
        // submitted is refused. These rules are never put back, which is why this comes at the
        // very end of the tour.
        sandbox.setRules({.processLifetime = -60s});
        user.press("Sign in").sees("Вход").type("+79005555555").pressEnter();
        shows("Нужно начать заново", "expired").closeWindow();
        hostHears("cancelled");
    }
};

} // namespace

void playTour(Host& host, const QString& folder)
{
    // The guide listens to the host just for the length of this statement. An exception from a
    // step goes straight to the caller, and the steps after it are not played.
    Tour(host, folder).play();
}

} // namespace demo
