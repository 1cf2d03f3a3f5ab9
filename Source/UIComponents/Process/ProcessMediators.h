#pragma once

// The mediator of each kind of process, as the screens of one flow reach them.

#include "Services/ChangeEmail/ChangeEmailMediator.h"
#include "Services/ChangePassword/ChangePasswordMediator.h"
#include "Services/ChangePhone/ChangePhoneMediator.h"
#include "Services/Enrollment/EnrollmentMediator.h"
#include "Services/Login/LoginMediator.h"
#include "Services/Migration/MigrationMediator.h"
#include "Services/PasswordRecovery/PasswordRecoveryMediator.h"
#include "Services/SocialAccount/SocialAccountMediator.h"
#include "UIComponents/Process/Dependencies.h"

#include <tuple>

namespace quorvex {

/// The kind of process that `Mediator` drives.
template <class Mediator>
constexpr ProcessType kindOf = Mediator::Step::Value::type;

/// Whether `Mediator` serves a signed-in user, and so takes the user's token before the process id.
template <class Mediator>
constexpr bool takesUserToken = std::is_base_of_v<UserMediator<typename Mediator::Step::Value>, Mediator>;

/// The mediators of one flow, each made from the flow's dependencies on first use and then kept. Releasing them ends
/// what they have under way. Main thread only, like the screens that hold them.
class ProcessMediators {
public:
    /// `dependencies` must outlive the mediators.
    explicit ProcessMediators(const Dependencies& dependencies)
        : m_dependencies(dependencies)
    {
    }

    LoginMediator& login();
    EnrollmentMediator& enrollment();
    MigrationMediator& migration();
    PasswordRecoveryMediator& passwordRecovery();
    ChangeEmailMediator& changeEmail();
    ChangePasswordMediator& changePassword();
    ChangePhoneMediator& changePhone();
    SocialAccountMediator& socialAccount();

    /// Calls `visitor` with the mediator of `type`. Every kind is one of the cases, so `visitor` is compiled for each.
    template <class Visitor>
    decltype(auto) visit(ProcessType type, const Visitor& visitor)
    {
        switch (type) {
        case ProcessType::enrollment:
            return visitor(enrollment());
        case ProcessType::login:
            return visitor(login());
        case ProcessType::migration:
            return visitor(migration());
        case ProcessType::changeEmail:
            return visitor(changeEmail());
        case ProcessType::changePassword:
            return visitor(changePassword());
        case ProcessType::changePhone:
            return visitor(changePhone());
        case ProcessType::passwordRecovery:
            return visitor(passwordRecovery());
        case ProcessType::connectSocialAccount:
            return visitor(socialAccount());
        }
        Q_UNREACHABLE();
    }

private:
    template <class Factory, class... Arguments>
    auto& kept(Factory makeMediator, const Arguments&... arguments);

    const Dependencies& m_dependencies;
    std::tuple<std::shared_ptr<LoginMediator>, std::shared_ptr<EnrollmentMediator>, std::shared_ptr<MigrationMediator>,
               std::shared_ptr<PasswordRecoveryMediator>, std::shared_ptr<ChangeEmailMediator>,
               std::shared_ptr<ChangePasswordMediator>, std::shared_ptr<ChangePhoneMediator>,
               std::shared_ptr<SocialAccountMediator>>
        m_made;
};

} // namespace quorvex
