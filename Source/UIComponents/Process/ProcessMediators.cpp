/*
 * Makes the mediator of each kind of process on first use and returns the same one after that. The
 * public methods only name a factory and the dependencies it needs besides the config; kept does
 * the rest.
 */
#include "UIComponents/Process/ProcessMediators.h"

namespace quorvex {

// The return type is deduced, so this must be defined before its callers.
template <class Factory, class... Arguments>
auto& ProcessMediators::kept(Factory makeMediator, const Arguments&... arguments)
{
    // The type that the factory returns picks the slot, so a mediator type may stand in the tuple
    // only once. decltype does not run the factory.
    auto& mediator = std::get<decltype(makeMediator(m_dependencies.config, arguments...))>(m_made);
    if (!mediator)
        mediator = makeMediator(m_dependencies.config, arguments...);
    return *mediator;
}

LoginMediator& ProcessMediators::login()
{
    return kept(LoginMediatorFactory::makeMediator, m_dependencies.serverTimeProvider, m_dependencies.socialAccount);
}

EnrollmentMediator& ProcessMediators::enrollment()
{
    return kept(EnrollmentMediatorFactory::makeMediator, m_dependencies.serverTimeProvider);
}

MigrationMediator& ProcessMediators::migration()
{
    return kept(MigrationMediatorFactory::makeMediator, m_dependencies.drumveldToken,
                m_dependencies.serverTimeProvider);
}

PasswordRecoveryMediator& ProcessMediators::passwordRecovery()
{
    return kept(PasswordRecoveryMediatorFactory::makeMediator, m_dependencies.serverTimeProvider);
}

ChangeEmailMediator& ProcessMediators::changeEmail()
{
    return kept(ChangeEmailMediatorFactory::makeMediator);
}

ChangePasswordMediator& ProcessMediators::changePassword()
{
    return kept(ChangePasswordMediatorFactory::makeMediator);
}

ChangePhoneMediator& ProcessMediators::changePhone()
{
    return kept(ChangePhoneMediatorFactory::makeMediator);
}

SocialAccountMediator& ProcessMediators::socialAccount()
{
    return kept(SocialAccountMediatorFactory::makeMediator);
}

} // namespace quorvex
