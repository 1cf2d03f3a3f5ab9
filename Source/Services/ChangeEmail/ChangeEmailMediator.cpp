#include "Services/ChangeEmail/ChangeEmailMediator.h"

#include "Api/ApiMethods/ChangeEmailMethods.h"

namespace quorvex {

auto ChangeEmailMediator::startChangeEmail(const QString& oauthToken, const std::optional<QString>& uid) const -> Step
{
    return start(AccountEmail::Method{oauthToken}.apiMethod(), uid);
}

auto ChangeEmailMediator::submitPassword(const QString& oauthToken, const QString& processId,
                                         const QString& password) const -> Step
{
    return sendStep<AccountEmailEnterPassword>(oauthToken, processId, {password});
}

auto ChangeEmailMediator::confirmPhone(const QString& oauthToken, const QString& processId, const QString& code) const
    -> Step
{
    return sendStep<AccountEmailConfirmPhone>(oauthToken, processId, {code});
}

auto ChangeEmailMediator::resendPhoneConfirmationCode(const QString& oauthToken, const QString& processId) const -> Step
{
    return sendStep<AccountEmailConfirmPhoneResend>(oauthToken, processId);
}

auto ChangeEmailMediator::rejectConfirmPhoneAsUnable(const QString& oauthToken, const QString& processId) const -> Step
{
    return sendStep<AccountEmailConfirmPhoneForgot>(oauthToken, processId);
}

auto ChangeEmailMediator::confirmEmail(const QString& oauthToken, const QString& processId, const QString& code) const
    -> Step
{
    return sendStep<AccountEmailConfirmEmail>(oauthToken, processId, {code});
}

auto ChangeEmailMediator::resendEmailConfirmationCode(const QString& oauthToken, const QString& processId) const -> Step
{
    return sendStep<AccountEmailConfirmEmailResend>(oauthToken, processId);
}

auto ChangeEmailMediator::rejectConfirmEmailAsUnable(const QString& oauthToken, const QString& processId) const -> Step
{
    return sendStep<AccountEmailConfirmEmailForgot>(oauthToken, processId);
}

auto ChangeEmailMediator::setEmail(const QString& oauthToken, const QString& processId, const QString& email) const
    -> Step
{
    return sendStep<AccountEmailSetEmail>(oauthToken, processId, {email});
}

std::shared_ptr<ChangeEmailMediator> ChangeEmailMediatorFactory::makeMediator(const Config& config)
{
    return std::make_shared<ChangeEmailMediator>(config);
}

} // namespace quorvex
