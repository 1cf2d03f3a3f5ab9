#include "Services/Migration/MigrationMediator.h"

#include "Api/ApiMethods/MigrationMethods.h"
#include "Api/Errors/StatusErrors.h"

#include <atomic>

namespace quorvex {
namespace {

/// Answers the token step with the host's token, until the service refuses it; the user then gets Drumveld's page.
class MigrationMediatorPrefilledImpl final : public MigrationMediator {
public:
    MigrationMediatorPrefilledImpl(const Config& config, ServerTimeProviderPtr serverTimeProvider,
                                   QString drumveldToken)
        : MigrationMediator(config, std::move(serverTimeProvider))
        , m_drumveldToken(std::move(drumveldToken))
    {
    }

    Step fetchAccessToken(const QString& processId) const override
    {
        return advance(request<MigrationAcquireAuthorization>(processId));
    }

private:
    bool chainsAutomaticSteps() const override { return true; }

    Step advance(Request request) const override
    {
        return keptAliveUntil(MigrationMediator::advance(std::move(request)));
    }

    Step skipStepsIfPossible(MigrationProcess process, int answered) const override
    {
        return keptAliveUntil(MigrationMediator::skipStepsIfPossible(std::move(process), answered));
    }

    /// A step, the caller's or an automatic one, runs to its end even if the caller lets go of the mediator.
    Step keptAliveUntil(Step next) const
    {
        next.always([keptAlive = shared_from_this()](const auto&) {});
        return next;
    }

    AutomaticStep automaticStep(const MigrationProcess& process) const override
    {
        if (!std::holds_alternative<step::SetDrumveldToken>(process.step) || *m_isTokenRefused)
            return MigrationMediator::automaticStep(process);
        return [this, process] {
            return send(request<MigrationSetDrumveldToken>(process.id, {m_drumveldToken}))
                .flatMapLeft([isTokenRefused = m_isTokenRefused, process](const Error& error) {
                    if (!isIllegalParameters(error))
                        return Step::left(error);
                    *isTokenRefused = true;
                    return Step::right(process);
                });
        };
    }

    const QString m_drumveldToken;
    const std::shared_ptr<std::atomic<bool>> m_isTokenRefused = std::make_shared<std::atomic<bool>>(false);
};

} // namespace

Promise<Started<MigrationProcess>> MigrationMediator::startMigration(const MigrationType& type) const
{
    return start(startRequest<Migration>(type), SessionProfiler::EventType::accountChange);
}

auto MigrationMediator::sendDrumveldToken(const QString& processId, const QString& token) const -> Step
{
    return advance(request<MigrationSetDrumveldToken>(processId, {token}));
}

auto MigrationMediator::setPhone(const QString& processId, const SetPhoneType& phone) const -> Step
{
    return advance(request<MigrationSetPhone>(processId, phone));
}

auto MigrationMediator::setPassword(const QString& processId, const QString& password) const -> Step
{
    return advance(request<MigrationSetPassword>(processId, {password}));
}

auto MigrationMediator::setEmail(const QString& processId, const SetEmailType& email) const -> Step
{
    return advance(request<MigrationSetEmail>(processId, email));
}

auto MigrationMediator::confirmPhone(const QString& processId, const QString& code) const -> Step
{
    return advance(request<MigrationConfirmPhone>(processId, {code}));
}

auto MigrationMediator::resendPhoneConfirmationCode(const QString& processId) const -> Step
{
    return advance(request<MigrationConfirmPhoneResend>(processId));
}

auto MigrationMediator::confirmEmail(const QString& processId, const QString& code) const -> Step
{
    return advance(request<MigrationConfirmEmail>(processId, {code}));
}

auto MigrationMediator::resendEmailConfirmationCode(const QString& processId) const -> Step
{
    return advance(request<MigrationConfirmEmailResend>(processId));
}

auto MigrationMediator::fetchAccessToken(const QString& processId) const -> Step
{
    return send(request<MigrationAcquireAuthorization>(processId));
}

auto MigrationMediator::automaticStep(const MigrationProcess& process) const -> AutomaticStep
{
    const auto* acquire = std::get_if<step::AcquireAuthorization>(&process.step);
    return acquire && !acquire->needsConsent() ? sending(request<MigrationAcquireAuthorization>(process.id)) : nullptr;
}

std::shared_ptr<MigrationMediator> MigrationMediatorFactory::makeMediator(const Config& config,
                                                                          const std::optional<QString>& drumveldToken,
                                                                          ServerTimeProviderPtr serverTimeProvider)
{
    if (drumveldToken)
        return std::make_shared<MigrationMediatorPrefilledImpl>(config, std::move(serverTimeProvider), *drumveldToken);
    return std::make_shared<MigrationMediator>(config, std::move(serverTimeProvider));
}

} // namespace quorvex
