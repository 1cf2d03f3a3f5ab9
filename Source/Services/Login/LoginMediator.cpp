#include "Services/Login/LoginMediator.h"

#include "Api/ApiMethods/LoginMethods.h"
#include "Models/ConfigQueries.h"
#include "Platform/Async/Overloaded.h"
#include "Platform/System/Bundle.h"

namespace quorvex {

static OauthServiceProvider providerOf(const AuthorizationProcessType::SocialAccount& account)
{
    using Type = AuthorizationProcessType;
    return match(
        account, [](const Type::AppleId&) { return OauthServiceProvider::apple; },
        [](Type::SberId) { return OauthServiceProvider::sber; }, [](Type::VkId) { return OauthServiceProvider::vk; },
        [](Type::EsiaId) { return OauthServiceProvider::esia; });
}

QString describeError(LoginMediatorError)
{
    return "The service asks for an Apple code, and the host gave none";
}

LoginMediator::LoginMediator(const Config& config, ServerTimeProviderPtr serverTimeProvider,
                             std::optional<AuthorizationProcessType::SocialAccount> socialAccount)
    : ClientMediator(config, std::move(serverTimeProvider))
    , m_socialAccount(std::move(socialAccount))
{
}

Promise<Started<LoginProcess>> LoginMediator::startLogin(const LoginType& type) const
{
    return start(startRequest<Login>(effectiveType(type)), SessionProfiler::EventType::login);
}

auto LoginMediator::submitIdentifier(const QString& processId, const QString& identifier) const -> Step
{
    return advance(request<LoginEnterIdentifier>(processId, {identifier}));
}

auto LoginMediator::confirmPhone(const QString& processId, const QString& code) const -> Step
{
    return advance(request<LoginConfirmPhone>(processId, {code}));
}

auto LoginMediator::resendPhoneConfirmationCode(const QString& processId) const -> Step
{
    return advance(request<LoginConfirmPhoneResend>(processId));
}

auto LoginMediator::confirmEmail(const QString& processId, const QString& code) const -> Step
{
    return advance(request<LoginConfirmEmail>(processId, {code}));
}

auto LoginMediator::resendEmailConfirmationCode(const QString& processId) const -> Step
{
    return advance(request<LoginConfirmEmailResend>(processId));
}

auto LoginMediator::chooseAccount(const QString& processId, const QString& uid) const -> Step
{
    return advance(request<LoginChooseAccount>(processId, {uid}));
}

auto LoginMediator::submitPassword(const QString& processId, const QString& password) const -> Step
{
    return advance(request<LoginEnterPassword>(processId, {password}));
}

auto LoginMediator::enterOauthCode(const QString& processId, const EnterCodeData& data) const -> Step
{
    return advance(request<LoginEnterOauthCode>(processId, data));
}

auto LoginMediator::fetchAccessToken(const QString& processId) const -> Step
{
    return send(request<LoginAcquireAuthorization>(processId));
}

auto LoginMediator::automaticStep(const LoginProcess& process) const -> AutomaticStep
{
    if (std::holds_alternative<step::EnterIdentifier>(process.step)) {
        if (const auto phone = fixedPhone(config()))
            return sending(request<LoginEnterIdentifier>(process.id, {phone->number}));
    } else if (const auto* choice = std::get_if<step::ChooseAccount>(&process.step)) {
        if (const auto uid = onlyUsableAccount(choice->accounts, config()))
            return sending(request<LoginChooseAccount>(process.id, {*uid}));
    } else if (const auto* acquire = std::get_if<step::AcquireAuthorization>(&process.step)) {
        if (!acquire->needsConsent())
            return sending(request<LoginAcquireAuthorization>(process.id));
    } else if (const auto* code = std::get_if<step::EnterOauthCode>(&process.step)) {
        if (std::holds_alternative<OauthCodeParameters::Apple>(code->parameters.value))
            return sendingAppleCode(process.id);
    }
    return nullptr;
}

auto LoginMediator::sendingAppleCode(const QString& processId) const -> AutomaticStep
{
    const auto* apple = m_socialAccount ? std::get_if<AuthorizationProcessType::AppleId>(&*m_socialAccount) : nullptr;
    if (!apple)
        return [] { return Step::left(LoginMediatorError::appleIdCodeNotSet); };
    return sending(request<LoginEnterOauthCode>(processId, {EnterCodeData::Apple{apple->code}}));
}

/// A plain start becomes a start through the host's provider, unless it continues an earlier one.
LoginType LoginMediator::effectiveType(const LoginType& type) const
{
    const auto* identifier = std::get_if<LoginType::Identifier>(&type.value);
    if (!m_socialAccount || !identifier || identifier->loginOauthProcessId)
        return type;
    const OauthServiceProvider service = providerOf(*m_socialAccount);
    return {LoginType::Oauth{.origin = identifier->origin,
                             .service = service,
                             .applicationId = Bundle::main().identifier.value_or(QString()),
                             .redirectUrl =
                                 service == OauthServiceProvider::esia ? esiaRedirectUrl(config()) : std::nullopt}};
}

std::shared_ptr<LoginMediator>
LoginMediatorFactory::makeMediator(const Config& config, ServerTimeProviderPtr serverTimeProvider,
                                   std::optional<AuthorizationProcessType::SocialAccount> socialAccount)
{
    return std::make_shared<LoginMediator>(config, std::move(serverTimeProvider), std::move(socialAccount));
}

} // namespace quorvex
