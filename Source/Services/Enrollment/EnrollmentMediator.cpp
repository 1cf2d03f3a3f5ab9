#include "Services/Enrollment/EnrollmentMediator.h"

#include "Api/ApiMethods/EnrollmentMethods.h"
#include "Models/ConfigQueries.h"

namespace quorvex {

Promise<Started<EnrollmentProcess>> EnrollmentMediator::startEnrollment(const EnrollmentType& type) const
{
    return start(startRequest<Enrollment>(type), SessionProfiler::EventType::enrollment);
}

auto EnrollmentMediator::setPhone(const QString& processId, const QString& phone, const QString& countryCode) const
    -> Step
{
    return advance(request<EnrollmentSetPhone>(processId, {phone, countryCode}));
}

auto EnrollmentMediator::setPassword(const QString& processId, const QString& password) const -> Step
{
    return advance(request<EnrollmentSetPassword>(processId, {password}));
}

auto EnrollmentMediator::skipSuggestAccount(const QString& processId) const -> Step
{
    return advance(request<EnrollmentSuggestAccountContinue>(processId));
}

auto EnrollmentMediator::setEmail(const QString& processId, const QString& email) const -> Step
{
    return advance(request<EnrollmentSetEmail>(processId, {email}));
}

auto EnrollmentMediator::confirmPhone(const QString& processId, const QString& code) const -> Step
{
    return advance(request<EnrollmentConfirmPhone>(processId, {code}));
}

auto EnrollmentMediator::resendPhoneConfirmationCode(const QString& processId) const -> Step
{
    return advance(request<EnrollmentConfirmPhoneResend>(processId));
}

auto EnrollmentMediator::confirmEmail(const QString& processId, const QString& code) const -> Step
{
    return advance(request<EnrollmentConfirmEmail>(processId, {code}));
}

auto EnrollmentMediator::resendEmailConfirmationCode(const QString& processId) const -> Step
{
    return advance(request<EnrollmentConfirmEmailResend>(processId));
}

auto EnrollmentMediator::automaticStep(const EnrollmentProcess& process) const -> AutomaticStep
{
    if (std::holds_alternative<step::SetPhone>(process.step)) {
        if (const auto phone = fixedPhone(config()))
            return sending(request<EnrollmentSetPhone>(process.id, {phone->number, phone->countryCode}));
    } else if (const auto* suggestion = std::get_if<step::SuggestAccount>(&process.step)) {
        const auto& accounts = suggestion->accounts;
        if (!isMigrationAvailable(config())
            && std::all_of(accounts.begin(), accounts.end(), std::mem_fn(&UnauthorizedAccount::needsMigration)))
            return sending(request<EnrollmentSuggestAccountContinue>(process.id));
    } else if (std::holds_alternative<step::AcquireAuthorization>(process.step)) {
        return sending(request<EnrollmentAcquireAuthorization>(process.id));
    }
    return nullptr;
}

std::shared_ptr<EnrollmentMediator> EnrollmentMediatorFactory::makeMediator(const Config& config,
                                                                            ServerTimeProviderPtr serverTimeProvider)
{
    return std::make_shared<EnrollmentMediator>(config, std::move(serverTimeProvider));
}

} // namespace quorvex
