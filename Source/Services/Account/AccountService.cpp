/*
 * Runs the account operations against the API, over one session that is made from the config and
 * kept as long as the service. The public methods only put the token and the new value into an API
 * method. They share send(), so retries and the handling of answers are the same for all of them.
 */
#include "Api/ApiMethods/AccountMethods.h"
#include "Api/Session/Retry.h"

#include <Quorvex/AccountService.h>

namespace quorvex {
namespace {

class AccountServiceImpl final : public AccountService {
public:
    explicit AccountServiceImpl(const Config& config)
        : m_session(ApiSessionFactory::makeSession(config))
    {
    }

    void fetchAccount(const QString& oauthToken, Completion<UserAccount> completion) const override
    {
        send(Account::Method{oauthToken}.apiMethod(), std::move(completion));
    }

    void changeDisplayName(const QString& oauthToken, const QString& displayName,
                           Completion<UserAccount> completion) const override
    {
        send(AccountDisplayName::Method{oauthToken, {displayName}}.apiMethod(), std::move(completion));
    }

    void changeLanguage(const QString& oauthToken, const QString& language,
                        Completion<UserAccount> completion) const override
    {
        send(AccountLanguage::Method{oauthToken, {language}}.apiMethod(), std::move(completion));
    }

private:
    void send(const rest::ApiMethod& method, Completion<UserAccount> completion) const
    {
        // The answer is read as an AccountAnswer and reduced to its account. The completion is
        // attached last, with always(), so it hears of a failure as well as of a success.
        sendWithRetry<AccountAnswer>(m_session, method).map(&AccountAnswer::userAccount).always(std::move(completion));
    }

    ApiSessionPtr m_session;
};

} // namespace

std::shared_ptr<AccountService> AccountServiceFactory::makeService(const Config& config)
{
    return std::make_shared<AccountServiceImpl>(config);
}

} // namespace quorvex
