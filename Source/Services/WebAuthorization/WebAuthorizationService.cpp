/*
 * Trades a target address and a token for a landing address, and passes that or the error to the
 * completion.
 */
#include "Api/ApiMethods/WebAuthorizationMethods.h"
#include "Api/Session/ApiSessionFactory.h"

#include <Quorvex/WebAuthorizationService.h>

namespace quorvex {
namespace {

class WebAuthorizationServiceImpl final : public WebAuthorizationService {
public:
    explicit WebAuthorizationServiceImpl(const Config& config)
        : m_session(ApiSessionFactory::makeSession(config))
    {
    }

    void fetchAuthorizedUrl(const QUrl& targetUrl, const QString& authToken, Completion<QUrl> completion) const override
    {
        // Sent by perform rather than sendWithRetry, so nothing here repeats the request after a
        // failure.
        m_session->perform(WebAuthorization::Method{authToken, {targetUrl}})
            .responsePromise()
            .map(&WebAuthorization::landingUrl)
            .always(std::move(completion));
    }

private:
    ApiSessionPtr m_session;
};

} // namespace

// Each call makes a service with its own session member.
std::shared_ptr<WebAuthorizationService> WebAuthorizationServiceFactory::makeService(const Config& config)
{
    return std::make_shared<WebAuthorizationServiceImpl>(config);
}

} // namespace quorvex
