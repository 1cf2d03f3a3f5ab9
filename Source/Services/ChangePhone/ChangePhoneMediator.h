#pragma once

#include "Services/Process/UserMediator.h"

namespace quorvex {

/// Drives a change of phone. To reject a step as unable tells the service that the user cannot complete it.
class ChangePhoneMediator final : public UserMediator<ChangePhoneProcess> {
public:
    using Step = Promise<ChangePhoneProcess>;

    using UserMediator::UserMediator;

    Step startChangePhone(const QString& oauthToken, const std::optional<QString>& uid) const;
    Step confirmPhone(const QString& oauthToken, const QString& processId, const QString& code) const;
    Step resendPhoneConfirmationCode(const QString& oauthToken, const QString& processId) const;
    Step rejectConfirmPhoneAsUnable(const QString& oauthToken, const QString& processId) const;
    Step setPhone(const QString& oauthToken, const QString& processId, const QString& phone,
                  const QString& countryCode) const;
};

namespace ChangePhoneMediatorFactory {

[[nodiscard]] std::shared_ptr<ChangePhoneMediator> makeMediator(const Config& config);

} // namespace ChangePhoneMediatorFactory
} // namespace quorvex
