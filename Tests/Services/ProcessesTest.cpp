#include "Api/Errors/ProcessError.h"
#include "Services/ServicesFixture.h"

#include <Quorvex/Deployment.h>
#include <Quorvex/QuorvexError.h>

namespace quorvex::test {
namespace {

using ProcessesTest = ServicesFixture;

TEST_F(ProcessesTest, SignsInByPhoneOverOneConnection)
{
    const auto login = makeLogin();
    const QString id = valueOf(login->startLogin(plainLogin)).process.id;
    valueOf(login->submitIdentifier(id, q(user.phone)));
    EXPECT_TRUE(processErrorCase<ProcessError::InvalidCode>(errorOf(login->confirmPhone(id, "000000"))));
    valueOf(login->confirmPhone(id, code()));
    const Process end = valueOf(login->submitPassword(id, q(user.password)));

    EXPECT_EQ(end.accessToken(), q(sandbox.tokenOf(user.uid)));
    EXPECT_EQ(sandbox.connectionCount(), 1);
}

TEST_F(ProcessesTest, Enrolls)
{
    config.clientSecret = QByteArray::fromStdString(sandbox.credentials().clientSecret);
    const auto enrollment = makeEnrollment();
    const QString id = valueOf(enrollment->startEnrollment(plainEnrollment)).process.id;
    valueOf(enrollment->setPhone(id, "79007777777", "RU"));
    valueOf(enrollment->confirmPhone(id, code()));
    valueOf(enrollment->setPassword(id, "Another456"));
    valueOf(enrollment->setEmail(id, "new@example.com"));
    const Process end = valueOf(enrollment->confirmEmail(id, code()));

    const auto account = sandbox.account(sandbox.ownerOf(end.accessToken().value().toStdString()).value()).value();
    EXPECT_EQ(account.phone, "+79007777777");
    EXPECT_EQ(account.email, "new@example.com");
    EXPECT_EQ(account.password, "Another456");
}

TEST_F(ProcessesTest, Migrates)
{
    const auto migration = makeMigration();
    const QString id = valueOf(migration->startMigration(softMigration)).process.id;
    valueOf(migration->sendDrumveldToken(id, q(sandbox.drumveldToken())));
    valueOf(migration->setPhone(id, {ChosenSuggestion{"known"}}));
    valueOf(migration->confirmPhone(id, code()));
    valueOf(migration->setEmail(id, {SetEmailType::Raw{"moved@example.com"}}));
    valueOf(migration->confirmEmail(id, code()));
    const Process end = valueOf(migration->setPassword(id, "Another456"));

    const auto account = sandbox.account(sandbox::uids::needsMigration).value();
    EXPECT_EQ(end.accessToken(), q(sandbox.tokenOf(account.uid)));
    EXPECT_FALSE(account.needsMigration);
    EXPECT_EQ(account.email, "moved@example.com");
}

TEST_F(ProcessesTest, RecoversThePasswordOfTheChosenAccount)
{
    const auto recovery = makeRecovery();
    const QString id = valueOf(recovery->startPasswordRecovery(plainRecovery)).process.id;
    valueOf(recovery->enterPhone(id, "+79002222222"));
    EXPECT_TRUE(isAt<step::ChooseAccount>(valueOf(recovery->confirmPhone(id, code()))));
    valueOf(recovery->chooseAccount(id, sandbox::uids::sharedPhoneSecond));
    valueOf(recovery->confirmEmail(id, code()));
    EXPECT_TRUE(isAt<step::RecoverySuccess>(valueOf(recovery->setPassword(id, "Another456"))));

    EXPECT_EQ(sandbox.account(sandbox::uids::sharedPhoneSecond)->password, "Another456");
}

TEST_F(ProcessesTest, ChangesTheEmail)
{
    const auto change = makeChangeEmail();
    EXPECT_TRUE(errorOf(change->startChangeEmail("stale", {})).is(QuorvexError::invalidToken));
    const QString id = valueOf(change->startChangeEmail(token, {})).id;
    valueOf(change->submitPassword(token, id, q(user.password)));
    valueOf(change->confirmEmail(token, id, code()));
    valueOf(change->setEmail(token, id, "new@example.com"));
    EXPECT_TRUE(isAt<step::Success>(valueOf(change->confirmEmail(token, id, code()))));

    EXPECT_EQ(sandbox.account(user.uid)->email, "new@example.com");
}

TEST_F(ProcessesTest, ChangesThePassword)
{
    const auto change = makeChangePassword();
    const QString id = valueOf(change->startChangePassword(token, {})).id;
    valueOf(change->submitPassword(token, id, q(user.password)));
    valueOf(change->confirmPhone(token, id, code()));
    EXPECT_TRUE(isAt<step::Success>(valueOf(change->setPassword(token, id, "Another456"))));

    EXPECT_EQ(sandbox.account(user.uid)->password, "Another456");
}

TEST_F(ProcessesTest, ChangesThePhone)
{
    const auto change = makeChangePhone();
    const QString id = valueOf(change->startChangePhone(token, {})).id;
    valueOf(change->confirmPhone(token, id, code()));
    valueOf(change->setPhone(token, id, "79007777777", "RU"));
    EXPECT_TRUE(isAt<step::Success>(valueOf(change->confirmPhone(token, id, code()))));

    EXPECT_EQ(sandbox.account(user.uid)->phone, "+79007777777");
}

TEST_F(ProcessesTest, BindsAndUnbindsAProvider)
{
    const auto social = makeSocial();
    const QString id = valueOf(social->startConnectSocialAccount(token, OauthServiceProvider::apple, {})).id;
    const QString grant = q(sandbox.providerCode(sandbox::Provider::Apple, sandbox::Identity::Unbound).code);
    EXPECT_TRUE(isAt<step::Success>(valueOf(social->enterOauthCode(token, id, {EnterCodeData::Apple{grant}}))));
    EXPECT_TRUE(sandbox.account(user.uid)->providers.contains(sandbox::Provider::Apple));

    answerNext("/Apple", 202, tryAgainNow);
    EXPECT_EQ(valueOf(social->disconnectSocialAccount(token, OauthServiceProvider::apple)).uid, q(user.uid));
    EXPECT_TRUE(sandbox.account(user.uid)->providers.empty());
}

TEST_F(ProcessesTest, OnlyTheStateProviderGetsARedirectAndNeedsAScheme)
{
    EXPECT_TRUE(errorOf(makeSocial()->startConnectSocialAccount(token, OauthServiceProvider::esia, {}))
                    .is(PromiseError::cancel));
    EXPECT_EQ(requestCount(), 0);

    config.urlScheme = "Shop";
    valueOf(makeSocial()->startConnectSocialAccount(token, OauthServiceProvider::esia, {}));
    EXPECT_EQ(lastBody()["redirectUrl"].toString(), "Shop://esia");
    valueOf(makeSocial()->startConnectSocialAccount(token, OauthServiceProvider::vk, {}));
    EXPECT_FALSE(lastBody().contains("redirectUrl"));
}

TEST_F(ProcessesTest, APlainLoginStartsThroughTheHostsProvider)
{
    using Type = AuthorizationProcessType;
    config.urlScheme = "shop";
    answerNext("/login", 200, answerAt("Other"), 4);
    const auto sent = [&](const Type::SocialAccount& account, const LoginType& type) {
        const auto login = makeLogin(account);
        valueOf(login->startLogin(type));
        const QJsonObject body = lastBody();
        return QStringList{body["type"].toString(), body["oauthService"].toString(), body["redirectUrl"].toString()}
            .join(' ')
            .trimmed();
    };
    EXPECT_EQ(sent(Type::VkId{}, plainLogin), "Oauth Vk");
    EXPECT_EQ(sent(Type::SberId{}, plainLogin), "Oauth Sber");
    EXPECT_EQ(sent(Type::EsiaId{}, plainLogin), "Oauth Esia shop://esia");
    EXPECT_EQ(sent(Type::VkId{}, {LoginType::Identifier{Origin::wallet, "earlier"}}), "Identifier");
}

class RecordingProfiler final : public SessionProfiler {
public:
    QString profileApp(EventType eventType, const std::optional<QString>& uid, const QString& sessionId) override
    {
        calls << QString("%1 %2").arg(static_cast<int>(eventType)).arg(uid.value_or("nobody"));
        return "profiled " + sessionId;
    }

    QStringList calls;
};

TEST_F(ProcessesTest, ProfilesEachStartThatNamesASession)
{
    const std::string withSession = answerAt("Other").insert(1, R"("tmxSessionId":"s",)");
    answerNext("", 200, withSession, 9);
    answerNext("", 200, answerAt("Other"), 2);
    const auto unprofiled = makeLogin();
    EXPECT_EQ(valueOf(unprofiled->startLogin(plainLogin)).profiledSessionId, "s");

    const auto profiler = std::make_shared<RecordingProfiler>();
    Deployment deployment = Deployment::current();
    deployment.sessionProfiler = profiler;
    Deployment::set(deployment);

    EXPECT_EQ(valueOf(makeLogin()->startLogin(plainLogin)).profiledSessionId, "profiled s");
    EXPECT_EQ(valueOf(makeEnrollment()->startEnrollment(plainEnrollment)).profiledSessionId, "profiled s");
    EXPECT_EQ(valueOf(makeMigration()->startMigration(softMigration)).profiledSessionId, "profiled s");
    EXPECT_EQ(valueOf(makeRecovery()->startPasswordRecovery(plainRecovery)).profiledSessionId, "profiled s");
    valueOf(makeChangeEmail()->startChangeEmail(token, "a"));
    valueOf(makeChangePassword()->startChangePassword(token, "b"));
    valueOf(makeChangePhone()->startChangePhone(token, {}));
    valueOf(makeSocial()->startConnectSocialAccount(token, OauthServiceProvider::vk, "c"));
    EXPECT_FALSE(valueOf(makeLogin()->startLogin(plainLogin)).profiledSessionId);
    valueOf(makeChangeEmail()->startChangeEmail(token, "d"));

    EXPECT_EQ(profiler->calls.join(", "), "3 nobody, 6 nobody, 2 nobody, 7 nobody, 2 a, 2 b, 2 nobody, 2 c");
}

TEST_F(ProcessesTest, RepeatsARequestUnchangedAsOftenAsAsked)
{
    answerNext("/login", 202, tryAgainNow, 20);
    answerNext("/login", 500, R"({"error":{"type":"ServiceUnavailable","retryAfter":1}})");
    valueOf(makeLogin()->startLogin(plainLogin));
    EXPECT_EQ(requestCount(), 22);
    EXPECT_EQ(sandbox.requests().front().headers, lastRequest().headers);
    EXPECT_EQ(sandbox.requests().front().body, lastRequest().body);

    answerNext("/login", 500, R"({"error":{"type":"TechnicalError"}})");
    errorOf(makeLogin()->startLogin(plainLogin));
    EXPECT_EQ(requestCount(), 23);
}

TEST_F(ProcessesTest, ReleasingAMediatorCancelsAClientsCallButNotAUsersAnswer)
{
    auto login = makeLogin();
    auto held = sandbox.script({.hold = true});
    const auto cancelled = login->startLogin(plainLogin);
    releaseInMidCall(login, held);
    EXPECT_TRUE(errorOf(cancelled).is(PromiseError::cancel));

    auto change = makeChangePhone();
    held = sandbox.script({.hold = true});
    const auto answered = change->startChangePhone(token, {});
    releaseInMidCall(change, held);
    EXPECT_TRUE(isAt<step::ConfirmPhone>(valueOf(answered)));
}

} // namespace
} // namespace quorvex::test
