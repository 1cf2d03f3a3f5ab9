#pragma once

#include "Models/RequestBodies.h"
#include "Services/Process/ClientMediator.h"

namespace quorvex {

/// Drives a registration. By itself it sends a fixed phone, goes past suggested accounts of which none is usable, and
/// fetches the token.
class EnrollmentMediator final : public ClientMediator<EnrollmentProcess> {
public:
    using Step = Promise<EnrollmentProcess>;

    using ClientMediator::ClientMediator;

    Promise<Started<EnrollmentProcess>> startEnrollment(const EnrollmentType& type) const;
    Step setPhone(const QString& processId, const QString& phone, const QString& countryCode) const;
    Step setPassword(const QString& processId, const QString& password) const;
    Step skipSuggestAccount(const QString& processId) const;
    Step setEmail(const QString& processId, const QString& email) const;
    Step confirmPhone(const QString& processId, const QString& code) const;
    Step resendPhoneConfirmationCode(const QString& processId) const;
    Step confirmEmail(const QString& processId, const QString& code) const;
    Step resendEmailConfirmationCode(const QString& processId) const;

private:
    AutomaticStep automaticStep(const EnrollmentProcess& process) const override;
};

namespace EnrollmentMediatorFactory {

[[nodiscard]] std::shared_ptr<EnrollmentMediator> makeMediator(const Config& config,
                                                               ServerTimeProviderPtr serverTimeProvider);

} // namespace EnrollmentMediatorFactory
} // namespace quorvex
