/*
 * Walks whole flows of the library the way a person and a host would, and lists the walks by name
 * for a test to run. A walk sets `config` and the sandbox's rules first, since a flow is made from
 * them as they are at its opening, then opens the flow and drives its screens through `user`. Most
 * walks end in `hears`, which waits for a report on the host that belongs to that kind of flow.
 * Secrets that the sandbox cannot tell later are planted in `secrets` on the way.
 */
#include "Flows/Faults/Journeys.h"

#include <Quorvex/Ui/DeeplinkHandler.h>

namespace quorvex::test {

// The walks are private, but access is checked where a pointer to a member is formed, so a caller
// can run them through this list. A new walk needs an entry here to be found by its users.
std::vector<Journeys::Journey> Journeys::all()
{
    return {
        {"SignInWithChoiceAndConsent", &Journeys::signInWithChoiceAndConsent},
        {"SignInByEmailWithResend", &Journeys::signInByEmailWithResend},
        {"Enroll", &Journeys::enroll},
        {"AddEmail", &Journeys::addEmail},
        {"RecoverAlone", &Journeys::recoverAlone},
        {"RecoverInsideSignIn", &Journeys::recoverInsideSignIn},
        {"ChangeEmail", &Journeys::changeEmail},
        {"ChangePassword", &Journeys::changePassword},
        {"ChangePhone", &Journeys::changePhone},
        {"MigrateWithToken", &Journeys::migrateWithToken},
        {"MigrateThroughPage", &Journeys::migrateThroughPage},
        {"SignInWithApple", &Journeys::signInWithApple},
        {"SignInWithSber", &Journeys::signInWithSber},
        {"SignInWithVk", &Journeys::signInWithVk},
        {"SignInWithEsia", &Journeys::signInWithEsia},
        {"Rename", &Journeys::rename},
        {"BindAndUnbind", &Journeys::bindAndUnbind},
        {"DeleteAccount", &Journeys::deleteAccount},
        {"AllowPartner", &Journeys::allowPartner},
        {"AcceptQr", &Journeys::acceptQr},
        {"DeclineQr", &Journeys::declineQr},
    };
}

void Journeys::signInWithChoiceAndConsent()
{
    sandbox.setRules({.asksConsent = true});
    open();
    // Two accounts share this phone, which is why a choice of account follows the code.
    user.sees("Вход").type(q(account(sandbox::uids::sharedPhoneFirst).phone)).pressEnter();
    enterSmsCode();
    user.choose("Магазин Анны");
    enterOwnPassword();
    user.press("Разрешить");
    hears(host, "authorized");
}

void Journeys::signInByEmailWithResend()
{
    // Gives the client a secret that it could leak; `SecretWatch` looks for this same key.
    config.clientSecret = QByteArray::fromStdString(sandbox.credentials().clientSecret);
    open();
    user.sees("Вход").type(q(account().email)).pressEnter().sees("КОД ИЗ ПИСЬМА");
    // `SecretWatch` asks the sandbox for the last code alone, so the first one is planted before a
    // resend can replace it.
    secrets.plant(q(sandbox.lastCode()));
    // Goes on once the service has had the resend, so that the next step does not race with a
    // change of code.
    user.press("Отправить ещё раз").waitUntil([this] { return requestCount("/resend") == 1; }, "the resend");
    enterEmailCode();
    enterOwnPassword();
    hears(host, "authorized");
}

void Journeys::enroll()
{
    open(Start::Enrollment{});
    user.sees("Ваш мобильный").type("9161234567").pressEnter();
    enterSmsCode();
    setPassword();
    setEmail("nina@example.com");
    hears(host, "authorized");
}

void Journeys::addEmail()
{
    // The step for an email needs both this setting and an account without one.
    config.requestEmailIfAbsent = true;
    signInUpToPassword(sandbox::uids::withoutEmail);
    enterOwnPassword();
    setEmail("olga@example.com");
    hears(host, "authorized");
}

void Journeys::recoverAlone()
{
    present(makeRecovery().makeInitialViewController());
    recoverPassword("9001234567");
    user.sees("Пароль поменяли").press("Войти");
    // A recovery on its own reports to `changeHost`; inside a sign-in the same steps end at
    // `host`.
    hears(*changeHost, "recovered");
}

void Journeys::recoverInsideSignIn()
{
    signInUpToPassword();
    // Typing adds to what a field holds, so a number left there would run together with the one
    // typed next.
    user.press("Не помню пароль").sees("Ваш мобильный").clearField();
    recoverPassword("9001234567");
    user.sees("Пароль поменяли").press("Войти");
    hears(host, "recovered");
}

void Journeys::changeEmail()
{
    present(makeEmailChange().makeInitialViewController());
    enterOwnPassword();
    enterEmailCode();
    setEmail("ivan@example.org");
    hears(*changeHost, "changed");
}

void Journeys::changePassword()
{
    present(makePasswordChange().makeInitialViewController());
    enterOwnPassword();
    enterSmsCode();
    setPassword();
    hears(*changeHost, "changed");
}

void Journeys::changePhone()
{
    // Starts over a window instead of going through `present`, so `sheet` does not hold this flow
    // and `Stage` dismisses `phoneChange` separately.
    makePhoneChange(&hostWindow).start();
    user.press("Да, меняем");
    enterSmsCode();
    user.sees("Теперь - новый номер").type("9001112233").pressEnter();
    // The second code comes after the new number was entered, the first before it.
    enterSmsCode();
    hears(*changeHost, "changed");
}

void Journeys::migrateWithToken()
{
    // With a token the flow begins at the choice of a phone; without one a web page comes first.
    open(Start::Migration{q(sandbox.drumveldToken())});
    user.sees("Выберите телефон").press("Дальше");
    enterSmsCode();
    user.sees("Выберите почту").press("Дальше");
    enterEmailCode();
    setPassword();
    hears(host, "authorized");
}

/// From the choice of a phone on it is the journey above, which needs no web engine.
void Journeys::migrateThroughPage()
{
    open(Start::Migration{});
    // Ends on a screen, not on a report.
    user.pressInPage("migrate").sees("Выберите телефон");
}

void Journeys::signInWithApple()
{
    // The code is in hand from the start, so no host has to be asked for it, unlike in the three
    // walks below.
    signInWith(Start::AppleId{codeOf(Provider::Apple)});
    hears(host, "authorized");
}

void Journeys::signInWithSber()
{
    // Runs after the host was asked, when `sberRequest` is filled: the link has to carry the state
    // of that very request.
    signInThroughHost(Start::SberId{}, [this] {
        providerHost.answerSber(true);
        std::ignore = DeeplinkHandler::applicationOpen(
            QUrl("myapp://sber_id?state=" + providerHost.sberRequest.state + "&code=" + codeOf(Provider::Sber)));
    });
}

void Journeys::signInWithVk()
{
    signInThroughHost(Start::VkId{}, [this] {
        // The answer is posted, so it can run after `destroyFlow` has reset the coordinator.
        if (coordinator)
            coordinator->continueVkAuth(vkToken(Identity::Bound));
    });
}

void Journeys::signInWithEsia()
{
    signInThroughHost(Start::EsiaId{}, [this] {
        // This secret comes with the request to the host, so it is planted before the answer is
        // given.
        secrets.plant(providerHost.esiaRequest.clientSecret);
        providerHost.answerEsia(EsiaAuth{providerHost.esiaRequest.state, codeOf(Provider::Esia)});
    });
}

void Journeys::rename()
{
    openProfile();
    user.choose("Profile.name").sees("Введите новое имя").clearField().type("Ваня").pressEnter();
    hears(profileHost, "name changed");
}

void Journeys::bindAndUnbind()
{
    config.isSignInWithVkAllowed = true;
    // An identity that is still unbound, as it is to be bound here; `signInWithVk` needs a bound
    // one.
    answerForProvider = [this] { profileHost.answerVk(vkToken(Identity::Unbound)); };
    openProfile();
    user.choose("Profile.socialAccount.Vk");
    // The same row binds at the first choice and offers to unbind at the second, so the walk waits
    // for the bound state in between.
    user.press("Хорошо").sees("Отключить").choose("Profile.socialAccount.Vk").press("Да").doesNotSee("Отключить");
}

void Journeys::deleteAccount()
{
    openProfile();
    user.choose("Profile.deleteAccount").pressInPage("delete");
    // Closes the page after the account is gone from the service, so that the closing cannot
    // overtake the deletion.
    user.waitUntil([this] { return !sandbox.account(sandbox::uids::plain); }, "the deletion").pressClose();
    hears(profileHost, "signed out");
}

void Journeys::allowPartner()
{
    present(ConfirmAuxScopeAssembly::makeModule({config, token(), "partner", {"wallet"}}, &partnerHost));
    user.sees("Видеть баланс кошелька").press("Разрешить");
    hears(partnerHost, "allowed");
    // The host has the cryptogram once it was allowed, hence after the wait.
    secrets.plant(partnerHost.cryptogram);
}

void Journeys::acceptQr()
{
    scanQr();
    user.press("Подтвердить вход").press("Славно");
    hears(qrHost, "accepted");
}

void Journeys::declineQr()
{
    scanQr();
    user.press("Отменить").press("Сканировать ещё раз");
    hears(qrHost, "declined");
}

// Stores the answer first, because `Stage::didHear` posts it as soon as a host reports "asked".
// The delegate is changed after `signInWith`, when there is a coordinator to change it on; from
// then on `providerHost` hears the reports, the final one included.
void Journeys::signInThroughHost(const Start::SocialAccount& provider, std::function<void()> answer)
{
    answerForProvider = std::move(answer);
    signInWith(provider);
    coordinator->setDelegate(&providerHost);
    hears(providerHost, "authorized");
}

SilentToken Journeys::vkToken(Identity identity)
{
    const sandbox::ProviderCode answer = sandbox.providerCode(Provider::Vk, identity);
    return {q(answer.code), q(answer.uuid)};
}

void Journeys::openProfile()
{
    present(ProfileAssembly::makeModule({config, token(), customization}, &profileHost));
}

void Journeys::scanQr()
{
    present(SigninQrAssembly::makeModule(
        {.config = config, .oauthToken = token(), .signinQrProcessId = q(sandbox.createQrSignIn())}, &qrHost));
}

// Types the password of the `plain` account, whichever account the walk signs in, so the accounts
// used with it must share that password.
void Journeys::enterOwnPassword()
{
    enterPassword(q(account().password));
}

// Looks through the whole record for an exact match and takes nothing from it, unlike
// `HostRecord::next`. A report that came before the wait therefore counts too.
void Journeys::hears(const HostRecord& listener, const QString& report)
{
    user.waitUntil([&] { return listener.reports.contains(report); }, "the host to hear " + report);
}

} // namespace quorvex::test
