#include "Api/Errors/StatusErrors.h"
#include "Platform/Async/PromiseOf.h"
#include "Services/Account/AccountPromises.h"
#include "Services/Concurrency.h"
#include "Services/ServicesFixture.h"
#include "Services/SigninQr/SigninQrService.h"
#include "Services/UrlProvider/UrlProvider.h"
#include "Services/WebAuthorization/WebAuthorizationPromises.h"

#include <Quorvex/Core.h>

#include <QFile>
#include <QSettings>

namespace quorvex::test {
namespace {

class InstallationIdTest : public ServicesFixture {
protected:
    InstallationIdTest() { QSettings().clear(); }

    Promise<QString> get() const { return promiseOf<QString>(*service, &InstallationIdService::getInstallationId); }

    std::shared_ptr<InstallationIdService> service = InstallationIdServiceFactory::makeService(config);
};

TEST_F(InstallationIdTest, FiftyCallersCauseOneRequestWhoseAnswerIsKeptOnDisk)
{
    const auto held = sandbox.script({.answer = sandbox::Answer{200, R"({"value":"issued"})"}, .hold = true});
    const auto calls = fromFiftyThreads([this] { return get(); });
    ASSERT_TRUE(waitUntil([&] { return sandbox.wasReached(held); }));
    expectPoolIsFree();
    sandbox.release(held);
    for (const auto& call : calls)
        EXPECT_EQ(valueOf(call), "issued");

    service = InstallationIdServiceFactory::makeService(config);
    EXPECT_EQ(valueOf(get()), "issued");
    EXPECT_EQ(requestCount(), 1);
    QFile file(QSettings().fileName());
    ASSERT_TRUE(file.open(QFile::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("zel.sdk.auth.installationId=issued"));
}

TEST_F(InstallationIdTest, AfterAFailureTheNextInLineAsksAndEvenAnEmptyAnswerIsKept)
{
    answerNext("", 500, R"({"error":{"type":"TechnicalError"}})");
    answerNext("", 202, tryAgainNow);
    answerNext("", 200, R"({"value":""})");
    const Promise<QString> calls[] = {get(), get(), get()};
    EXPECT_TRUE(errorOf(calls[0]).as<InternalServerError>());
    EXPECT_EQ(valueOf(calls[1]), "");
    EXPECT_EQ(valueOf(calls[2]), "");
    EXPECT_EQ(requestCount(), 3);
}

TEST_F(InstallationIdTest, AReleasedServiceStoresNothingAndCancelsThoseInLine)
{
    const auto held = sandbox.script({.hold = true});
    const Promise<QString> calls[] = {get(), get()};
    releaseInMidCall(service, held);
    EXPECT_FALSE(valueOf(calls[0]).isEmpty());
    EXPECT_TRUE(errorOf(calls[1]).is(PromiseError::cancel));
    EXPECT_TRUE(QSettings().allKeys().isEmpty());
}

using PublicServicesTest = ServicesFixture;

TEST_F(PublicServicesTest, ReadsAndChangesTheAccount)
{
    auto service = AccountServiceFactory::makeService(config);
    EXPECT_EQ(valueOf(fetchAccount(*service, token)).uid, q(user.uid));
    EXPECT_TRUE(errorOf(fetchAccount(*service, "stale")).is(QuorvexError::invalidToken));
    answerNext("/display-name", 202, tryAgainNow);
    EXPECT_EQ(valueOf(changeDisplayName(*service, token, " Пётр ")).displayName.title, " Пётр ");
    EXPECT_EQ(valueOf(promiseOf<UserAccount>(*service, &AccountService::changeLanguage, token, "en")).language.value,
              "en");

    const auto held = sandbox.script({.answer = sandbox::Answer{202, tryAgainNow}, .hold = true});
    const auto call = fetchAccount(*service, token);
    releaseInMidCall(service, held);
    EXPECT_TRUE(errorOf(call).is(PromiseError::cancel));
}

TEST_F(PublicServicesTest, RevokesOneTokenOrAll)
{
    const auto service = RevokeTokenServiceFactory::makeService(config);
    const struct {
        std::function<void(const QString&, const Completion<Unit>&)> revoke;
        const char* path;
        bool sparesOthers;
    } cases[] = {
        {[&](const auto& one, const auto& done) { service->revoke(one, done); }, "/revoke", true},
        {[&](const auto& one, const auto& done) { service->revoke(false, one, done); }, "/revoke", true},
        {[&](const auto& one, const auto& done) { service->revoke(true, one, done); }, "/revoke", false},
        {[&](const auto& one, const auto& done) { service->revokeAll(one, done); }, "/revoke-all", false},
    };
    for (const auto& c : cases) {
        const std::string revoked = sandbox.issueToken(user.uid);
        const std::string other = sandbox.issueToken(user.uid);
        sandbox.clearRequests();
        answerNext(c.path, 202, tryAgainNow);
        const Promise<Unit> first;
        c.revoke(q(revoked), settling(first));
        valueOf(first);
        EXPECT_EQ(requestCount(c.path), 2);
        EXPECT_EQ(sandbox.ownerOf(other).has_value(), c.sparesOthers);

        const Promise<Unit> second;
        c.revoke(q(revoked), settling(second));
        EXPECT_TRUE(errorOf(second).is(QuorvexError::invalidToken));
    }
}

TEST_F(PublicServicesTest, ACryptogramGivesTheTokenBackForItsOwnHashAndSalt)
{
    const auto service = CryptogramServiceFactory::makeService(config);
    const QString cryptogram = valueOf(promiseOf<QString>(*service, &CryptogramService::getCryptogram, "h", "", token));
    EXPECT_EQ(lastBody("/cryptogram-auth")["hash"].toString(), "h");
    const auto validate = &CryptogramService::validateCryptogram;
    EXPECT_EQ(valueOf(promiseOf<QString>(*service, validate, "h", "", cryptogram)), token);
    EXPECT_TRUE(
        errorOf(promiseOf<QString>(*service, validate, "h", "s", cryptogram)).is(QuorvexError::invalidAccessCode));
}

TEST_F(PublicServicesTest, PartnerAndWebCallsOutliveTheirService)
{
    const std::vector<QString> scopes{"wallet"};
    const auto info = promiseOf<AuxIssueInfo>(*AuxAuthorizationServiceFactory::makeService(config),
                                              &AuxAuthorizationService::getIssueInfo, token, "cafe", scopes);
    EXPECT_EQ(valueOf(info).scopes.at(0).id, "wallet");

    const auto granted = promiseOf<AuxToken>(*AuxAuthorizationServiceFactory::makeService(config),
                                             &AuxAuthorizationService::getAuxToken, token, std::nullopt, scopes);
    EXPECT_EQ(sandbox.ownerOf(valueOf(granted).accessToken.toStdString()), user.uid);
    EXPECT_EQ(lastRequest().body, R"({"scopes":["wallet"]})");

    const auto landing =
        fetchAuthorizedUrl(*WebAuthorizationServiceFactory::makeService(config), {"https://a.example/b"}, token);
    EXPECT_TRUE(valueOf(landing).toString().startsWith("https://a.example/b?session="));
}

TEST_F(PublicServicesTest, TicketPartnerAndWebCallsAreNeverRepeated)
{
    const auto tickets = SessionTicketMediatorFactory::makeMediator(config);
    const auto cryptograms = CryptogramServiceFactory::makeService(config);
    const auto aux = AuxAuthorizationServiceFactory::makeService(config);
    const std::vector<QString> scopes;
    answerNext("", 202, tryAgainNow, 100);
    const Error errors[] = {
        errorOf(promiseOf<QString>(*tickets, &SessionTicketMediator::fetchTicket)),
        errorOf(promiseOf<QString>(*tickets, &SessionTicketMediator::verifyTicket, "t")),
        errorOf(promiseOf<QString>(*cryptograms, &CryptogramService::getCryptogram, "h", "s", token)),
        errorOf(promiseOf<QString>(*cryptograms, &CryptogramService::validateCryptogram, "h", "s", "c")),
        errorOf(promiseOf<AuxToken>(*aux, &AuxAuthorizationService::getAuxToken, token, "c", scopes)),
        errorOf(promiseOf<AuxIssueInfo>(*aux, &AuxAuthorizationService::getIssueInfo, token, "c", scopes)),
        errorOf(fetchAuthorizedUrl(*WebAuthorizationServiceFactory::makeService(config), {"https://a.example"}, token)),
    };
    for (const Error& error : errors)
        EXPECT_TRUE(error.as<AcceptedError>());
}

TEST_F(PublicServicesTest, ReleasingAServiceCancelsWhatWaitsForItsClientToken)
{
    const auto measurement = holdSharedClock();
    const auto ticket =
        promiseOf<QString>(*SessionTicketMediatorFactory::makeMediator(config), &SessionTicketMediator::fetchTicket);
    const auto cryptogram = promiseOf<QString>(*CryptogramServiceFactory::makeService(config),
                                               &CryptogramService::getCryptogram, "h", "s", token);
    measurement.resolveLeft(PromiseError::cancel);
    EXPECT_TRUE(errorOf(ticket).is(PromiseError::cancel));
    EXPECT_TRUE(errorOf(cryptogram).is(PromiseError::cancel));
    EXPECT_EQ(requestCount(), 0);
}

TEST_F(PublicServicesTest, ChecksAcceptsAndDeclinesAQrSignIn)
{
    const SigninQrService service(config);
    const std::string accepted = sandbox.createQrSignIn();
    const std::string declined = sandbox.createQrSignIn();
    for (const char* path : {"/check", "/accept", "/decline"})
        answerNext(path, 202, tryAgainNow);

    const SigninQrSettings settings = valueOf(service.checkProcess(token, q(accepted)));
    EXPECT_EQ(settings.ipAddress, "203.0.113.7");
    EXPECT_EQ(settings.geolocation, "Казань, Россия");
    valueOf(service.accept(token, q(accepted)));
    valueOf(service.decline(token, q(declined)));
    EXPECT_EQ(sandbox.qrState(accepted), sandbox::QrState::Accepted);
    EXPECT_EQ(sandbox.qrState(declined), sandbox::QrState::Declined);
}

TEST(UrlProviderTest, TheDeletionPageIsAlwaysAnHttpsAddress)
{
    Deployment::set({});
    const std::pair<const char*, const char*> cases[] = {
        {"https://id.example", "https://id.example/close/wallet"},
        {"https://id.example/", "https://id.example/close/wallet"},
        {"id.example:8443", "https://id.example:8443/close/wallet"},
        {"not a host", "https://zelvanta.example/close/wallet"},
        {"http://id.example", "https://zelvanta.example/close/wallet"},
    };
    for (const auto& [host, page] : cases)
        EXPECT_EQ(UrlProvider(host).accountDeletionUrl().toString(), page);
}

TEST(UrlQueryTest, ReservedCharactersStayEncodedInAUrl)
{
    QUrl url("https://a.example/");
    url.setQuery(percentEncodedQuery({{"a b", ":#[]@!$&'()*+,;="}, {"c", "-._~/?я%41"}, {"d", ""}}));
    EXPECT_EQ(url.toEncoded(),
              "https://a.example/?a%20b=%3A%23%5B%5D%40%21%24%26%27%28%29%2A%2B%2C%3B%3D&c=-._~/?%D1%8F%2541&d=");
}

} // namespace
} // namespace quorvex::test
