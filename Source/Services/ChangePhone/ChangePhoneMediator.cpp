#include "Services/ChangePhone/ChangePhoneMediator.h"

#include "Api/ApiMethods/ChangePhoneMethods.h"

namespace quorvex {

auto ChangePhoneMediator::startChangePhone(const QString& oauthToken, const std::optional<QString>& uid) const -> Step
{
    return start(AccountPhone::Method{oauthToken}.apiMethod(), uid);
}

auto ChangePhoneMediator::confirmPhone(const QString& oauthToken, const QString& processId, const QString& code) const
    -> Step
{
    return sendStep<AccountPhoneConfirmPhone>(oauthToken, processId, {code});
}

auto ChangePhoneMediator::resendPhoneConfirmationCode(const QString& oauthToken, const QString& processId) const -> Step
{
    return sendStep<AccountPhoneConfirmPhoneResend>(oauthToken, processId);
}

auto ChangePhoneMediator::rejectConfirmPhoneAsUnable(const QString& oauthToken, const QString& processId) const -> Step
{
    return sendStep<AccountPhoneConfirmPhoneForgot>(oauthToken, processId);
}

auto ChangePhoneMediator::setPhone(const QString& oauthToken, const QString& processId, const QString& phone,
                                   const QString& countryCode) const -> Step
{
    return sendStep<AccountPhoneSetPhone>(oauthToken, processId, {phone, countryCode});
}

std::shared_ptr<ChangePhoneMediator> ChangePhoneMediatorFactory::makeMediator(const Config& config)
{
    return std::make_shared<ChangePhoneMediator>(config);
}

} // namespace quorvex
