#pragma once

// The screens and services for a user whose token the host holds.

#include "Providers.h"

namespace demo {

class Profile final : public Journey, public quorvex::ProfileModuleOutput {
public:
    explicit Profile(Host& host);

private:
    using Module = quorvex::ProfileModuleInput;
    using Account = std::optional<quorvex::UserAccount>;

    void profileModuleDidPressCloseWithAccount(Module&, const Account& account) override { close(account); }
    void profileModuleDidDismissWithAccount(Module&, const Account& account) override { close(account); }
    void profileModuleDidReceiveAuthorizationError(Module&) override;
    void profileModuleDidSuccessChangeEmailWithOldEmailWasEmpty(Module&, bool) override { m_host.tell("emailChanged"); }
    void profileModuleDidSuccessChangeName(Module&) override { m_host.tell("nameChanged"); }
    void profileModuleDidSuccessRecoverPassword(Module&) override { m_host.tell("recovered"); }
    void profileModuleDidSuccessChangePassword(Module&) override;
    void
    profileModuleDidRequestAppleIdAuthorizationCode(Module&,
                                                    std::function<void(quorvex::Result<QString>)> completion) override;
    void profileModuleRequestVkAuth(Module&, const quorvex::VkAuthRequest&,
                                    std::function<void(quorvex::SilentToken)> continuation) override;

    void close(const Account& account);

    Host& m_host;
};

/// Asks for the user's consent, and then reads the cryptogram as the partner would.
class PartnerConsent final : public Journey, public quorvex::ConfirmAuxScopeModuleOutput {
public:
    explicit PartnerConsent(Host& host);

private:
    void confirmAuxScopeDidSuccesshWith(const QString& cryptogram) override;
    void confirmAuxScopeDidPressClose() override { m_host.finish("cancelled"); }
    void confirmAuxScopeDidPressForbid() override { m_host.finish("partnerRefused"); }

    Host& m_host;
    std::shared_ptr<quorvex::AppDataTransferMediator> m_partnersMediator;
};

/// Confirms a sign-in that the sandbox starts on "another device". A real host would scan its id from the QR code.
class QrSignIn final : public Journey, public quorvex::SigninQrModuleOutput {
public:
    explicit QrSignIn(Host& host);

private:
    void signinQrModuleDidAcceptSignin() override { m_host.finish("qrAccepted"); }
    void signinQrModuleDidDeclineSignin() override { m_host.finish("qrDeclined"); }
    void signinQrModuleDidExpireSignin() override { m_host.finish("qrExpired"); }
    void signinQrModuleDidClose() override { m_host.finish("cancelled"); }

    Host& m_host;
};

/// Revokes the token.
class SignOut final : public Journey {
public:
    explicit SignOut(Host& host);

private:
    std::shared_ptr<quorvex::RevokeTokenService> m_service;
};

} // namespace demo
