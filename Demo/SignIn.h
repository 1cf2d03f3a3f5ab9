#pragma once

#include "Host.h"

namespace demo {

/// All that a host needs for a sign-in, a registration or a migration.
class SignIn : public Journey, public quorvex::AuthorizationCoordinatorDelegate {
public:
    using Coordinator = quorvex::AuthorizationCoordinator;

    SignIn(Host& host, const quorvex::AuthorizationProcessType& type)
        : m_host(host)
        , m_coordinator(type, host.config, host.customization)
    {
        m_coordinator.setDelegate(this);
        host.present(m_coordinator.makeInitialViewController());
    }

protected:
    void authorizationCoordinatorDidAcquireAuthorizationToken(Coordinator&,
                                                              const quorvex::AuthorizationResult& result) override
    {
        m_host.user = {result.token, result.account};
        m_host.finish("authorized", {{"uid", result.account ? QJsonValue(result.account->uid) : QJsonValue()}});
    }

    void authorizationCoordinatorDidCancel(Coordinator&) override { m_host.finish("cancelled"); }
    void authorizationCoordinatorDidFailureWith(Coordinator&, const quorvex::Error& error) override
    {
        m_host.fail(error);
    }

    void authorizationCoordinatorDidRecoverPassword(Coordinator&) override
    {
        m_host.begin<SignIn>(quorvex::AuthorizationProcessType::Login{});
    }

    /// A host without VK ID says so at once, and its screen shows the error.
    void authorizationCoordinatorRequestVkAuth(Coordinator& coordinator, const quorvex::VkAuthRequest&) override
    {
        coordinator.continueVkAuth(std::nullopt);
    }

    Host& m_host;
    Coordinator m_coordinator;
};

} // namespace demo
