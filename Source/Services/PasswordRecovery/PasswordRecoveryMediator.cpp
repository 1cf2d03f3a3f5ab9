#include "Services/PasswordRecovery/PasswordRecoveryMediator.h"

#include "Api/ApiMethods/PasswordRecoveryMethods.h"

namespace quorvex {

Promise<Started<PasswordRecoveryProcess>>
PasswordRecoveryMediator::startPasswordRecovery(const PasswordRecoveryType& type) const
{
    return start(startRequest<PasswordRecovery>(type), SessionProfiler::EventType::passwordRecovery);
}

auto PasswordRecoveryMediator::enterPhone(const QString& processId, const QString& phone) const -> Step
{
    return advance(request<PasswordRecoveryEnterPhone>(processId, {phone}));
}

auto PasswordRecoveryMediator::chooseAccount(const QString& processId, const QString& uid) const -> Step
{
    return advance(request<PasswordRecoveryChooseAccount>(processId, {uid}));
}

auto PasswordRecoveryMediator::confirmPhone(const QString& processId, const QString& code) const -> Step
{
    return advance(request<PasswordRecoveryConfirmPhone>(processId, {code}));
}

auto PasswordRecoveryMediator::resendPhoneConfirmationCode(const QString& processId) const -> Step
{
    return advance(request<PasswordRecoveryConfirmPhoneResend>(processId));
}

auto PasswordRecoveryMediator::confirmEmail(const QString& processId, const QString& code) const -> Step
{
    return advance(request<PasswordRecoveryConfirmEmail>(processId, {code}));
}

auto PasswordRecoveryMediator::resendEmailConfirmationCode(const QString& processId) const -> Step
{
    return advance(request<PasswordRecoveryConfirmEmailResend>(processId));
}

auto PasswordRecoveryMediator::setPassword(const QString& processId, const QString& password) const -> Step
{
    return advance(request<PasswordRecoverySetPassword>(processId, {password}));
}

auto PasswordRecoveryMediator::automaticStep(const PasswordRecoveryProcess& process) const -> AutomaticStep
{
    const auto* choice = std::get_if<step::ChooseAccount>(&process.step);
    const auto uid = choice ? onlyUsableAccount(choice->accounts, config()) : std::nullopt;
    return uid ? sending(request<PasswordRecoveryChooseAccount>(process.id, {*uid})) : nullptr;
}

std::shared_ptr<PasswordRecoveryMediator>
PasswordRecoveryMediatorFactory::makeMediator(const Config& config, ServerTimeProviderPtr serverTimeProvider)
{
    return std::make_shared<PasswordRecoveryMediator>(config, std::move(serverTimeProvider));
}

} // namespace quorvex
