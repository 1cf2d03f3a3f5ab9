#pragma once

#include "Api/Session/ApiSessionFactory.h"
#include "Platform/Async/WhileAlive.h"
#include "Services/Authorization/AuthorizationService.h"

namespace quorvex {

/// Sends single requests in the client's name, each with a fresh client authorization and none of them twice.
/// Destroying it cancels those that still wait for their authorization.
class ClientSession {
public:
    explicit ClientSession(const Config& config)
        : m_session(ApiSessionFactory::makeSession(config))
        , m_authorizationService(
              AuthorizationServiceFactory::makeService(config, ServerTimeProviderFactory::makeProvider(config)))
    {
    }

    template <class Api>
    [[nodiscard]] Promise<Api> send(typename Api::Method::Body body = {}) const
    {
        const auto perform = [body](const rest::ApiSession& session, const QString& authorization) {
            return session.perform(typename Api::Method{authorization, body}).responsePromise();
        };
        return m_authorizationService->getAuthorization().flatMap(whileAlive(std::weak_ptr(m_session), perform));
    }

private:
    ApiSessionPtr m_session;
    AuthorizationServicePtr m_authorizationService;
};

} // namespace quorvex
