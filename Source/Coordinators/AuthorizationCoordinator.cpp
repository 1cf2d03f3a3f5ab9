/*
 * Hands the host's calls to the AuthorizationFlow that the coordinator owns and that does the
 * work. The flow gets a pointer back to the coordinator and reaches the delegate through it.
 */
#include "Coordinators/AuthorizationFlow.h"

#include <Quorvex/Ui/AuthorizationCoordinator.h>

namespace quorvex {

AuthorizationCoordinator::AuthorizationCoordinator(const AuthorizationProcessType& processType, const Config& config,
                                                   const Customization& customization)
    : m_flow(std::make_unique<AuthorizationFlow>(this, processType, config, customization))
{
}

// Defined where AuthorizationFlow is a complete type, which deleting it through the unique_ptr
// requires.
AuthorizationCoordinator::~AuthorizationCoordinator() = default;

void AuthorizationCoordinator::prepareProcess()
{
    m_flow->prepareProcess();
}

std::unique_ptr<kit::ViewController> AuthorizationCoordinator::makeInitialViewController()
{
    return m_flow->makeInitialViewController();
}

void AuthorizationCoordinator::continueVkAuth(const std::optional<SilentToken>& silentToken)
{
    m_flow->continueVkAuth(silentToken);
}

void AuthorizationCoordinator::restartThirdPartyAuthorization()
{
    // Whatever the type so far, the flow goes on as an enrollment.
    m_flow->restartOrFail(ProcessType::enrollment);
}

void AuthorizationCoordinator::showActivity()
{
    m_flow->showActivity();
}

void AuthorizationCoordinator::hideActivity()
{
    m_flow->hideActivity();
}

} // namespace quorvex
