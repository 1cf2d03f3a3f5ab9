#include "Services/ChangePassword/ChangePasswordMediator.h"

#include "Api/ApiMethods/ChangePasswordMethods.h"

namespace quorvex {

auto ChangePasswordMediator::startChangePassword(const QString& oauthToken, const std::optional<QString>& uid) const
    -> Step
{
    return start(AccountPassword::Method{oauthToken}.apiMethod(), uid);
}

auto ChangePasswordMediator::submitPassword(const QString& oauthToken, const QString& processId,
                                            const QString& password) const -> Step
{
    return sendStep<AccountPasswordEnterPassword>(oauthToken, processId, {password});
}

auto ChangePasswordMediator::rejectSubmitPasswordAsUnable(const QString& oauthToken, const QString& processId) const
    -> Step
{
    return sendStep<AccountPasswordEnterPasswordForgot>(oauthToken, processId);
}

auto ChangePasswordMediator::confirmPhone(const QString& oauthToken, const QString& processId,
                                          const QString& code) const -> Step
{
    return sendStep<AccountPasswordConfirmPhone>(oauthToken, processId, {code});
}

auto ChangePasswordMediator::resendPhoneConfirmationCode(const QString& oauthToken, const QString& processId) const
    -> Step
{
    return sendStep<AccountPasswordConfirmPhoneResend>(oauthToken, processId);
}

auto ChangePasswordMediator::rejectConfirmPhoneAsUnable(const QString& oauthToken, const QString& processId) const
    -> Step
{
    return sendStep<AccountPasswordConfirmPhoneForgot>(oauthToken, processId);
}

auto ChangePasswordMediator::confirmEmail(const QString& oauthToken, const QString& processId,
                                          const QString& code) const -> Step
{
    return sendStep<AccountPasswordConfirmEmail>(oauthToken, processId, {code});
}

auto ChangePasswordMediator::resendEmailConfirmationCode(const QString& oauthToken, const QString& processId) const
    -> Step
{
    return sendStep<AccountPasswordConfirmEmailResend>(oauthToken, processId);
}

auto ChangePasswordMediator::rejectConfirmEmailAsUnable(const QString& oauthToken, const QString& processId) const
    -> Step
{
    return sendStep<AccountPasswordConfirmEmailForgot>(oauthToken, processId);
}

auto ChangePasswordMediator::setPassword(const QString& oauthToken, const QString& processId,
                                         const QString& password) const -> Step
{
    return sendStep<AccountPasswordSetPassword>(oauthToken, processId, {password});
}

std::shared_ptr<ChangePasswordMediator> ChangePasswordMediatorFactory::makeMediator(const Config& config)
{
    return std::make_shared<ChangePasswordMediator>(config);
}

} // namespace quorvex
