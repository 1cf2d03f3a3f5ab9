/*
 * Starts and continues the process that binds a provider's account, and removes such a binding.
 * Starting and entering the code each give a Step, a promise of the process, through helpers
 * inherited from UserMediator. Disconnecting runs no process: it sends one method and takes the
 * account out of the answer.
 */
#include "Services/SocialAccount/SocialAccountMediator.h"

#include "Api/ApiMethods/SocialAccountMethods.h"
#include "Models/ConfigQueries.h"
#include "Platform/System/Bundle.h"
#include "Services/Process/ProcessService.h"

namespace quorvex {

SocialAccountMediator::SocialAccountMediator(const Config& config)
    : UserMediator(config)
    , m_config(config)
{
}

auto SocialAccountMediator::startConnectSocialAccount(const QString& oauthToken, OauthServiceProvider service,
                                                      const std::optional<QString>& uid) const -> Step
{
    // A host without a bundle identifier sends an empty one instead of failing.
    SocialAccount::Request request{.service = service,
                                   .applicationId = Bundle::main().identifier.value_or(QString()),
                                   .clientId = m_config.clientId};
    if (service == OauthServiceProvider::esia) {
        // Only this provider gets a redirect address. Without one the step ends here, before
        // anything is sent.
        request.redirectUrl = esiaRedirectUrl(m_config);
        if (!request.redirectUrl)
            return Step::canceling();
    }
    return start(SocialAccount::Method{oauthToken, request}.apiMethod(), uid);
}

auto SocialAccountMediator::enterOauthCode(const QString& oauthToken, const QString& processId,
                                           const EnterCodeData& data) const -> Step
{
    return sendStep<SocialAccountEnterOauthCode>(oauthToken, processId, data);
}

Promise<UserAccount> SocialAccountMediator::disconnectSocialAccount(const QString& oauthToken,
                                                                    OauthServiceProvider provider) const
{
    // Borrows the session of the inherited process service.
    return sendWithRetry(service().session(), DeleteSocialAccount::Method{oauthToken, provider})
        .map(&AccountAnswer::userAccount);
}

std::shared_ptr<SocialAccountMediator> SocialAccountMediatorFactory::makeMediator(const Config& config)
{
    return std::make_shared<SocialAccountMediator>(config);
}

} // namespace quorvex
