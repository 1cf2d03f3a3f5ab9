/*
 * Gives service tests factories for the mediators, JSON answers for the sandbox to send, and a way
 * to drop an owner while its request is in flight. The base class builds the sandbox and `config`
 * first; the members here then draw the account and its token from that sandbox. Mediators that
 * take a server time get the fixed `time`, so they need no time request.
 */
#pragma once

#include "Services/ChangeEmail/ChangeEmailMediator.h"
#include "Services/ChangePassword/ChangePasswordMediator.h"
#include "Services/ChangePhone/ChangePhoneMediator.h"
#include "Services/Enrollment/EnrollmentMediator.h"
#include "Services/Login/LoginMediator.h"
#include "Services/Migration/MigrationMediator.h"
#include "Services/PasswordRecovery/PasswordRecoveryMediator.h"
#include "Services/SocialAccount/SocialAccountMediator.h"
#include "Support/FixedTime.h"
#include "Support/SandboxTest.h"

namespace quorvex::test {

/// A sandbox, a signed-in user, and every mediator.
class ServicesFixture : public SandboxTest {
protected:
    static constexpr const char* tryAgainNow = R"({"error":{"type":"ProcessingRequest","retryAfter":0}})";

    /// The answer of a process with the id "p" at `step`, with the JSON members `more`.
    static std::string answerAt(const std::string& step, const std::string& more = {})
    {
        // `more` is spliced in without its own braces or leading comma: step "x" with `"a":1` ends
        // in `"step":"x","a":1}}`. The far expiry keeps the process from running out during a
        // test.
        return R"({"process":{"id":"p","expireAt":"2100-01-01T00:00:00Z","addToBackStack":false,"step":")" + step + '"'
               + (more.empty() ? "" : "," + more) + "}}";
    }

    template <class Step>
    static bool isAt(const Process& process)
    {
        return process.stepAs<Step>() != nullptr;
    }

    auto makeLogin(std::optional<AuthorizationProcessType::SocialAccount> account = {}) const
    {
        return LoginMediatorFactory::makeMediator(config, time, std::move(account));
    }
    auto makeEnrollment() const { return EnrollmentMediatorFactory::makeMediator(config, time); }
    auto makeMigration(const std::optional<QString>& drumveldToken = {}) const
    {
        return MigrationMediatorFactory::makeMediator(config, drumveldToken, time);
    }
    auto makeRecovery() const { return PasswordRecoveryMediatorFactory::makeMediator(config, time); }
    auto makeChangeEmail() const { return ChangeEmailMediatorFactory::makeMediator(config); }
    auto makeChangePassword() const { return ChangePasswordMediatorFactory::makeMediator(config); }
    auto makeChangePhone() const { return ChangePhoneMediatorFactory::makeMediator(config); }
    auto makeSocial() const { return SocialAccountMediatorFactory::makeMediator(config); }

    QString code() const { return q(sandbox.lastCode()); }

    /// Waits for the request that `held` holds, releases `owner` while it is in flight, and lets the answer come.
    template <class Owner>
    void releaseInMidCall(std::shared_ptr<Owner>& owner, sandbox::ScriptId held)
    {
        // Until the request has arrived, dropping the owner could stop it from being sent at all.
        // A failed assertion leaves this function before the release.
        ASSERT_TRUE(waitUntil([&] { return sandbox.wasReached(held); }));
        // The exchanged pointer is a temporary that dies with this statement, so the weak one does
        // not keep the owner alive.
        const std::weak_ptr<Owner> weak = std::exchange(owner, nullptr);
        ASSERT_TRUE(
            waitUntil([&] { return weak.expired(); })); // The continuation that sent it may not have returned yet.
        // Comes last, so that the answer finds the owner already destroyed.
        sandbox.release(held);
    }

    const ServerTimeProviderPtr time = std::make_shared<FixedTime>(QDateTime::currentDateTimeUtc());
    // The dereference requires that the sandbox knows this account.
    const sandbox::Account user = *sandbox.account(sandbox::uids::plain);
    // Must stay below `user`, since members are initialised in the order of declaration.
    const QString token = q(sandbox.issueToken(user.uid));

    const LoginType plainLogin{LoginType::Identifier{Origin::wallet}};
    const EnrollmentType plainEnrollment{EnrollmentType::Identifier{Origin::wallet}};
    const MigrationType softMigration{MigrationType::Soft{Origin::wallet}};
    const PasswordRecoveryType plainRecovery{PasswordRecoveryType::Identifier{Origin::wallet}};
};

} // namespace quorvex::test
