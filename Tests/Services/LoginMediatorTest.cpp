#include "Services/Login/LoginMediator.h"

#include "Api/Errors/ProcessError.h"
#include "Support/SandboxTest.h"

namespace quorvex::test {
namespace {

class LoginMediatorTest : public SandboxTest {
protected:
    std::shared_ptr<LoginMediator> makeMediator(std::optional<AuthorizationProcessType::SocialAccount> account = {})
    {
        return LoginMediatorFactory::makeMediator(config, ServerTimeProviderFactory::makeProvider(config), account);
    }

    const LoginType byIdentifier{LoginType::Identifier{Origin::wallet}};
};

TEST_F(LoginMediatorTest, SignsInByPhoneOverOneConnection)
{
    const sandbox::Account account = *sandbox.account(sandbox::uids::plain);
    const auto mediator = makeMediator();

    const auto started = valueOf(mediator->startLogin(byIdentifier));
    const QString id = started.process.id;
    EXPECT_TRUE(started.profiledSessionId);
    valueOf(mediator->submitIdentifier(id, q(account.phone)));
    EXPECT_TRUE(processErrorCase<ProcessError::InvalidCode>(errorOf(mediator->confirmPhone(id, "000000"))));
    valueOf(mediator->confirmPhone(id, q(sandbox.lastCode())));
    const Process end = valueOf(mediator->submitPassword(id, q(account.password)));

    EXPECT_EQ(end.accessToken(), q(sandbox.tokenOf(account.uid)));
    EXPECT_EQ(sandbox.connectionCount(), 1);
}

} // namespace
} // namespace quorvex::test
