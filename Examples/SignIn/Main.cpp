#include <Quorvex/Quorvex.h>

#include <QApplication>
#include <QSslConfiguration>

using namespace quorvex;

struct Host : AuthorizationCoordinatorDelegate {
    void authorizationCoordinatorDidAcquireAuthorizationToken(AuthorizationCoordinator&,
                                                              const AuthorizationResult& result) override
    {
        qInfo() << "Signed in:" << (result.account ? result.account->uid : "?"); // Keep result.token safe.
        QApplication::exit(0);
    }
    void authorizationCoordinatorDidCancel(AuthorizationCoordinator&) override { QApplication::exit(1); }
    void authorizationCoordinatorDidFailureWith(AuthorizationCoordinator&, const Error&) override
    {
        QApplication::exit(2);
    }
    void authorizationCoordinatorDidRecoverPassword(AuthorizationCoordinator&) override { QApplication::exit(3); }
    void authorizationCoordinatorRequestVkAuth(AuthorizationCoordinator& signIn, const VkAuthRequest&) override
    {
        signIn.continueVkAuth(std::nullopt); // This host offers no VK ID.
    }
};

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration(); // Only the sandbox needs these three lines.
    tls.addCaCertificates(qEnvironmentVariable("QUORVEX_CA"));
    QSslConfiguration::setDefaultConfiguration(tls);

    Deployment::set({.firstVersionTokenKey = {.prod = QByteArray::fromHex(qgetenv("QUORVEX_CLIENT_KEY"))}});
    const Config config{.clientId = "quorvex-demo", .host = qEnvironmentVariable("QUORVEX_HOST")};

    Host host;
    AuthorizationCoordinator signIn(AuthorizationProcessType::Login{}, config);
    signIn.setDelegate(&host);
    kit::presentSheet(signIn.makeInitialViewController(), nullptr);
    return QApplication::exec();
}
