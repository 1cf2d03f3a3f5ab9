#pragma once

#include "Models/RequestBodies.h"
#include "Services/Process/ClientMediator.h"

namespace quorvex {

/// Drives a password recovery. By itself it picks the only usable account.
class PasswordRecoveryMediator final : public ClientMediator<PasswordRecoveryProcess> {
public:
    using Step = Promise<PasswordRecoveryProcess>;

    using ClientMediator::ClientMediator;

    Promise<Started<PasswordRecoveryProcess>> startPasswordRecovery(const PasswordRecoveryType& type) const;
    Step enterPhone(const QString& processId, const QString& phone) const;
    Step chooseAccount(const QString& processId, const QString& uid) const;
    Step confirmPhone(const QString& processId, const QString& code) const;
    Step resendPhoneConfirmationCode(const QString& processId) const;
    Step confirmEmail(const QString& processId, const QString& code) const;
    Step resendEmailConfirmationCode(const QString& processId) const;
    Step setPassword(const QString& processId, const QString& password) const;

private:
    AutomaticStep automaticStep(const PasswordRecoveryProcess& process) const override;
};

namespace PasswordRecoveryMediatorFactory {

[[nodiscard]] std::shared_ptr<PasswordRecoveryMediator> makeMediator(const Config& config,
                                                                     ServerTimeProviderPtr serverTimeProvider);

} // namespace PasswordRecoveryMediatorFactory
} // namespace quorvex
