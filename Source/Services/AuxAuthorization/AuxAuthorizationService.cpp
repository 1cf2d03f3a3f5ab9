#include "Api/ApiMethods/AuxAuthorizationMethods.h"
#include "Api/Session/ApiSessionFactory.h"

#include <Quorvex/AuxAuthorizationService.h>

namespace quorvex {
namespace {

class AuxAuthorizationServiceImpl final : public AuxAuthorizationService {
public:
    explicit AuxAuthorizationServiceImpl(const Config& config)
        : m_session(ApiSessionFactory::makeSession(config))
    {
    }

    void getAuxToken(const QString& oauthToken, const std::optional<QString>& clientId,
                     const std::vector<QString>& scopes, Completion<AuxToken> completion) const override
    {
        m_session->perform(AuxAuthorization::Method{oauthToken, {clientId, scopes}})
            .responsePromise()
            .map([](const AuxAuthorization& answer) {
                return AuxToken{answer.accessToken, answer.expireAt};
            })
            .always(std::move(completion));
    }

    void getIssueInfo(const QString& oauthToken, const QString& clientId, const std::vector<QString>& scopes,
                      Completion<AuxIssueInfo> completion) const override
    {
        m_session->perform(AuxAuthorizationIssueInfo::Method{oauthToken, {clientId, scopes}})
            .responsePromise()
            .map([](const AuxAuthorizationIssueInfo& answer) {
                return AuxIssueInfo{answer.title, answer.scopes};
            })
            .always(std::move(completion));
    }

private:
    ApiSessionPtr m_session;
};

} // namespace

std::shared_ptr<AuxAuthorizationService> AuxAuthorizationServiceFactory::makeService(const Config& config)
{
    return std::make_shared<AuxAuthorizationServiceImpl>(config);
}

} // namespace quorvex
