#pragma once

#include "Services/Process/UserMediator.h"

namespace quorvex {

/// Drives a change of e-mail. To reject a step as unable tells the service that the user cannot complete it.
class ChangeEmailMediator final : public UserMediator<ChangeEmailProcess> {
public:
    using Step = Promise<ChangeEmailProcess>;

    using UserMediator::UserMediator;

    Step startChangeEmail(const QString& oauthToken, const std::optional<QString>& uid) const;
    Step submitPassword(const QString& oauthToken, const QString& processId, const QString& password) const;
    Step confirmPhone(const QString& oauthToken, const QString& processId, const QString& code) const;
    Step resendPhoneConfirmationCode(const QString& oauthToken, const QString& processId) const;
    Step rejectConfirmPhoneAsUnable(const QString& oauthToken, const QString& processId) const;
    Step confirmEmail(const QString& oauthToken, const QString& processId, const QString& code) const;
    Step resendEmailConfirmationCode(const QString& oauthToken, const QString& processId) const;
    Step rejectConfirmEmailAsUnable(const QString& oauthToken, const QString& processId) const;
    Step setEmail(const QString& oauthToken, const QString& processId, const QString& email) const;
};

namespace ChangeEmailMediatorFactory {

[[nodiscard]] std::shared_ptr<ChangeEmailMediator> makeMediator(const Config& config);

} // namespace ChangeEmailMediatorFactory
} // namespace quorvex
