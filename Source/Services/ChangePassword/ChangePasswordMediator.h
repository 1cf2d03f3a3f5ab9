#pragma once

#include "Services/Process/UserMediator.h"

namespace quorvex {

/// Drives a change of password. To reject a step as unable tells the service that the user cannot complete it.
class ChangePasswordMediator final : public UserMediator<ChangePasswordProcess> {
public:
    using Step = Promise<ChangePasswordProcess>;

    using UserMediator::UserMediator;

    Step startChangePassword(const QString& oauthToken, const std::optional<QString>& uid) const;
    Step submitPassword(const QString& oauthToken, const QString& processId, const QString& password) const;
    Step rejectSubmitPasswordAsUnable(const QString& oauthToken, const QString& processId) const;
    Step confirmPhone(const QString& oauthToken, const QString& processId, const QString& code) const;
    Step resendPhoneConfirmationCode(const QString& oauthToken, const QString& processId) const;
    Step rejectConfirmPhoneAsUnable(const QString& oauthToken, const QString& processId) const;
    Step confirmEmail(const QString& oauthToken, const QString& processId, const QString& code) const;
    Step resendEmailConfirmationCode(const QString& oauthToken, const QString& processId) const;
    Step rejectConfirmEmailAsUnable(const QString& oauthToken, const QString& processId) const;
    Step setPassword(const QString& oauthToken, const QString& processId, const QString& password) const;
};

namespace ChangePasswordMediatorFactory {

[[nodiscard]] std::shared_ptr<ChangePasswordMediator> makeMediator(const Config& config);

} // namespace ChangePasswordMediatorFactory
} // namespace quorvex
