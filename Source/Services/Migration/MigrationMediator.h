#pragma once

#include "Models/RequestBodies.h"
#include "Services/Process/ClientMediator.h"

namespace quorvex {

/// Drives a migration from Drumveld. By itself it fetches the token when no consent is needed; made with the host's
/// Drumveld token, it also sends that.
class MigrationMediator : public ClientMediator<MigrationProcess> {
public:
    using Step = Promise<MigrationProcess>;

    using ClientMediator::ClientMediator;

    Promise<Started<MigrationProcess>> startMigration(const MigrationType& type) const;
    Step sendDrumveldToken(const QString& processId, const QString& token) const;
    Step setPhone(const QString& processId, const SetPhoneType& phone) const;
    Step setPassword(const QString& processId, const QString& password) const;
    Step setEmail(const QString& processId, const SetEmailType& email) const;
    Step confirmPhone(const QString& processId, const QString& code) const;
    Step resendPhoneConfirmationCode(const QString& processId) const;
    Step confirmEmail(const QString& processId, const QString& code) const;
    Step resendEmailConfirmationCode(const QString& processId) const;
    virtual Step fetchAccessToken(const QString& processId) const;

protected:
    AutomaticStep automaticStep(const MigrationProcess& process) const override;
    bool chainsAutomaticSteps() const override { return false; }
};

namespace MigrationMediatorFactory {

[[nodiscard]] std::shared_ptr<MigrationMediator> makeMediator(const Config& config,
                                                              const std::optional<QString>& drumveldToken,
                                                              ServerTimeProviderPtr serverTimeProvider);

} // namespace MigrationMediatorFactory
} // namespace quorvex
