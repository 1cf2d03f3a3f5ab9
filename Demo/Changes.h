/*
 * Runs password recovery and the changes of e-mail, password and phone as journeys of `Host`. Each
 * constructor builds a library coordinator from the host's settings, sets a delegate and opens the
 * first screen. Each delegate call then goes to `Host::finish`, `fail` or `begin`, which destroys
 * the journey that the call belongs to. The three changes read `host.user` without a check, so
 * they may begin only while somebody is signed in.
 */
#pragma once

// The four flows beside the sign-in, each run on its own.

#include "SignIn.h"

namespace demo {

class Recovery final : public Journey, public quorvex::PasswordRecoveryCoordinatorDelegate {
public:
    using Coordinator = quorvex::PasswordRecoveryCoordinator;

    // Works with or without a signed-in user; the last argument tells the coordinator which of the
    // two it is.
    explicit Recovery(Host& host)
        : m_host(host)
        , m_coordinator(host.config, host.customization, host.user.has_value())
    {
        m_coordinator.setDelegate(this);
        host.present(m_coordinator.makeInitialViewController());
    }

private:
    void passwordRecoveryCoordinatorDidSuccessProcess(Coordinator&) override { m_host.finish("recovered"); }
    void passwordRecoveryCoordinatorDidCancel(Coordinator&) override { m_host.finish("cancelled"); }
    void passwordRecoveryCoordinatorDidFailureWith(Coordinator&, const quorvex::Error& error) override
    {
        m_host.fail(error);
    }
    void passwordRecoveryCoordinatorDidRequireEnrollment(Coordinator&) override
    {
        // `begin` destroys this object before it makes the `SignIn`, so no statement that touches
        // a member may follow.
        m_host.begin<SignIn>(quorvex::AuthorizationProcessType::Enrollment{});
    }

    Host& m_host;
    Coordinator m_coordinator;
};

// Stores the account first, for two reasons: `finish` destroys the journey whose coordinator
// passed the reference, and the listeners of `told` read the user from the host. The token stays
// as it was.
inline void didChange(Host& host, const QString& event, const quorvex::UserAccount& account)
{
    host.user->account = account;
    host.finish(event);
}

class ChangeEmail final : public Journey, public quorvex::ChangeEmailCoordinatorDelegate {
public:
    using Coordinator = quorvex::ChangeEmailCoordinator;

    // The flag before the customization is true only if the account is known and its e-mail has no
    // title. A user with a token alone gives false.
    explicit ChangeEmail(Host& host)
        : m_host(host)
        , m_coordinator(host.config, host.user->token, host.uid(),
                        host.user->account && !host.user->account->email.title, host.customization)
    {
        m_coordinator.setDelegate(this);
        host.present(m_coordinator.makeInitialViewController());
    }

private:
    void changeEmailCoordinatorDidSuccessWith(Coordinator&, const quorvex::UserAccount& account) override
    {
        didChange(m_host, "emailChanged", account);
    }
    void changeEmailCoordinatorDidRecoverPassword(Coordinator&) override { m_host.finish("recovered"); }
    void changeEmailCoordinatorDidCancel(Coordinator&) override { m_host.finish("cancelled"); }
    void changeEmailCoordinatorDidFailureWith(Coordinator&, const quorvex::Error& error) override
    {
        m_host.fail(error);
    }

    Host& m_host;
    Coordinator m_coordinator;
};

class ChangePassword final : public Journey, public quorvex::ChangePasswordCoordinatorDelegate {
public:
    using Coordinator = quorvex::ChangePasswordCoordinator;

    explicit ChangePassword(Host& host)
        : m_host(host)
        , m_coordinator(host.config, host.user->token, host.uid(), host.customization)
    {
        m_coordinator.setDelegate(this);
        host.present(m_coordinator.makeInitialViewController());
    }

private:
    void changePasswordCoordinatorDidSuccessWith(Coordinator&, const quorvex::UserAccount& account) override
    {
        didChange(m_host, "passwordChanged", account);
    }
    // The user stays signed in here, so the `Recovery` that replaces this journey passes true for
    // `host.user.has_value()`.
    void changePasswordCoordinatorDidRequirePasswordRecovery(Coordinator&) override { m_host.begin<Recovery>(); }
    void changePasswordCoordinatorDidCancel(Coordinator&) override { m_host.finish("cancelled"); }
    void changePasswordCoordinatorDidFailureWith(Coordinator&, const quorvex::Error& error) override
    {
        m_host.fail(error);
    }

    Host& m_host;
    Coordinator m_coordinator;
};

/// This coordinator presents itself, and holds its delegate strongly.
class ChangePhone final : public Journey {
public:
    using Coordinator = quorvex::ChangePhoneCoordinator;

    explicit ChangePhone(Host& host)
        : m_coordinator(host.config, host.user->token, host.uid(), host.customization, host.window)
    {
        // The delegate refers to the host and not to this journey, so the coordinator's strong
        // hold on it makes no ownership cycle.
        m_coordinator.setDelegate(std::make_shared<Delegate>(host));
        m_coordinator.start();
    }

    // `Host::present` is not used here, so the host has no sheet to dismiss when it closes the
    // journey. Without this call, nothing in the journey would take the coordinator's screens
    // down.
    ~ChangePhone() override { m_coordinator.dismiss(); }

private:
    struct Delegate final : quorvex::ChangePhoneCoordinatorDelegate {
        explicit Delegate(Host& host)
            : host(host)
        {
        }

        void changePhoneCoordinatorDidSuccessWith(Coordinator&, const quorvex::UserAccount& account) override
        {
            didChange(host, "phoneChanged", account);
        }
        void changePhoneCoordinatorDidCancel(Coordinator&) override { host.finish("cancelled"); }
        void changePhoneCoordinatorDidFailureWith(Coordinator&, const quorvex::Error& error) override
        {
            host.fail(error);
        }

        Host& host;
    };

    Coordinator m_coordinator;
};

} // namespace demo
