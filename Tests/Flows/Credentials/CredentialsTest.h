/*
 * Gives the credential tests their common ground: coordinators wired to a recording host, scripted
 * answers, and helpers that fill in one screen each. A helper first waits for the text of its
 * screen, so helpers must be called in the order in which the flow shows the screens. Codes,
 * tokens and accounts come from the sandbox, which plays the service. The fixture owns the host
 * and the coordinators, and tests reach both directly.
 */
#pragma once

#include "Flows/Credentials/ChangeHost.h"
#include "Support/Ui/FakeDesktop.h"

namespace quorvex::test {

/// The journeys that set a phone, an e-mail or a password, and the steps that they share.
class CredentialsTest : public FlowTest {
protected:
    static constexpr char newPassword[] = "Brand-new-1";
    static constexpr char genericError[] = "Ой! Что-то пошло не так";
    // A bare run of JSON members without the outer braces, the form that answerNextWithStep is
    // given. tooFrequentResend below is a whole body instead, for answerNext, and its date lies
    // far ahead so that the wait is not over when a test runs.
    static constexpr char unknownStep[] = R"("step":"FromTheFuture")";
    static constexpr char tooFrequentResend[] =
        R"({"error":{"type":"TooFrequentlyResend","nextResendFrom":"2999-01-01T00:00:00Z"}})";

    // For "FraudSuspected" the result is "step":"Failure","error":{"type":"FraudSuspected"}, again
    // without outer braces.
    static std::string failureStep(const std::string& type)
    {
        return R"("step":"Failure","error":{"type":")" + type + "\"}";
    }

    // Each makes a coordinator, for the plain account, with `changeHost` as its delegate.

    ChangeEmailCoordinator& makeEmailChange()
    {
        // Assigning destroys the coordinator of an earlier call, so a reference kept from that
        // call must not be used afterwards. The same holds for the other make methods.
        emailChange = std::make_unique<ChangeEmailCoordinator>(config, token(), sandbox::uids::plain, false);
        emailChange->setDelegate(changeHost.get());
        return *emailChange;
    }

    ChangePasswordCoordinator& makePasswordChange()
    {
        passwordChange = std::make_unique<ChangePasswordCoordinator>(config, token(), sandbox::uids::plain);
        passwordChange->setDelegate(changeHost.get());
        return *passwordChange;
    }

    ChangePhoneCoordinator& makePhoneChange(QWidget* root)
    {
        phoneChange =
            std::make_unique<ChangePhoneCoordinator>(config, token(), sandbox::uids::plain, customization, root);
        // This coordinator is handed the shared pointer, the other three the raw one.
        phoneChange->setDelegate(changeHost);
        return *phoneChange;
    }

    PasswordRecoveryCoordinator& makeRecovery(bool isAccountAuthorized = false)
    {
        recovery = std::make_unique<PasswordRecoveryCoordinator>(config, customization, isAccountAuthorized);
        recovery->setDelegate(changeHost.get());
        return *recovery;
    }

    QString token() { return q(sandbox.issueToken(sandbox::uids::plain)); }

    // The calls before type are evaluated before its argument, so the code is read once the screen
    // is there and idle, when it is the latest one sent. No button is pressed, since the last
    // digit submits.
    void enterSmsCode() { user.sees("Введите код из смс").waitUntilIdle().type(q(sandbox.lastCode())); }

    // Unlike the code from an SMS, this one has to be submitted with the button.
    void enterEmailCode() { user.sees("КОД ИЗ ПИСЬМА").waitUntilIdle().type(q(sandbox.lastCode())).press("Дальше"); }

    void enterPassword(const QString& password)
    {
        user.sees("Укажите пароль").waitUntilIdle().type(password).press("Дальше");
    }

    void setPassword()
    {
        user.sees("Придумайте пароль").type(newPassword);
        user.typeInto("passwordConfirmation.textView", newPassword).pressEnter();
    }

    // Covers two screens, the address and the code sent to it, so callers must not enter that code
    // again.
    void setEmail(const QString& email)
    {
        user.sees("Укажите вашу почту").type(email).press("Отправить письмо с кодом");
        enterEmailCode();
    }

    void signInUpToPassword(const char* uid = sandbox::uids::plain)
    {
        open();
        user.sees("Вход").type(q(account(uid).phone)).pressEnter();
        enterSmsCode();
        user.sees("Укажите пароль от аккаунта").waitUntilIdle();
    }

    /// From the first screen of a recovery up to its new password, which is sent.
    void recoverPassword(const QString& phone)
    {
        // The order is fixed by the flow: SMS code, then e-mail code, then password. The closing
        // screen, where there is one, is left to the caller.
        user.sees("Ваш мобильный").type(phone).press("Отправить смс-код");
        enterSmsCode();
        enterEmailCode();
        setPassword();
    }

    void waitForNoWindow()
    {
        user.waitUntil([this] { return !user.window(); }, "the sheet to close");
    }

    FakeDesktop desktop;
    // Declared before the coordinators and therefore destroyed after them, so their delegate
    // outlives them.
    const std::shared_ptr<ChangeHost> changeHost = std::make_shared<ChangeHost>();
    std::unique_ptr<ChangeEmailCoordinator> emailChange;
    std::unique_ptr<ChangePasswordCoordinator> passwordChange;
    std::unique_ptr<ChangePhoneCoordinator> phoneChange;
    std::unique_ptr<PasswordRecoveryCoordinator> recovery;
};

} // namespace quorvex::test
