#include "Api/ApiMethods/AccountMethods.h"
#include "Api/Session/Retry.h"

#include <Quorvex/RevokeTokenService.h>

namespace quorvex {
namespace {

class RevokeTokenServiceImpl final : public RevokeTokenService {
public:
    explicit RevokeTokenServiceImpl(const Config& config)
        : m_session(ApiSessionFactory::makeSession(config))
    {
    }

    void revoke(const QString& oauthToken, Completion<Unit> completion) const override
    {
        revoke(false, oauthToken, std::move(completion));
    }

    void revoke(bool all, const QString& oauthToken, Completion<Unit> completion) const override
    {
        send(AccountRevoke::Method{oauthToken, {all}}.apiMethod(), std::move(completion));
    }

    void revokeAll(const QString& oauthToken, Completion<Unit> completion) const override
    {
        send(AccountRevokeAll::Method{oauthToken}.apiMethod(), std::move(completion));
    }

private:
    void send(const rest::ApiMethod& method, Completion<Unit> completion) const
    {
        sendWithRetry<EmptyAnswer>(m_session, method)
            .map([](EmptyAnswer) { return Unit{}; })
            .always(std::move(completion));
    }

    ApiSessionPtr m_session;
};

} // namespace

std::shared_ptr<RevokeTokenService> RevokeTokenServiceFactory::makeService(const Config& config)
{
    return std::make_shared<RevokeTokenServiceImpl>(config);
}

} // namespace quorvex
