// A program without windows: it prints the installation identifier that the service at QUORVEX_HOST issues.

#include <Quorvex/Core.h>

#include <QCoreApplication>
#include <QSslConfiguration>

#include <cstdio>

using namespace quorvex;

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration(); // Only the sandbox needs these three lines.
    tls.addCaCertificates(qEnvironmentVariable("QUORVEX_CA"));
    QSslConfiguration::setDefaultConfiguration(tls);

    const auto service = InstallationIdServiceFactory::makeService({.host = qEnvironmentVariable("QUORVEX_HOST")});

    service->getInstallationId([](const Result<QString>& identifier) {
        std::puts(qUtf8Printable(identifier.isRight() ? identifier.right() : identifier.left().description()));
        // Completions come on a thread of the library's pool.
        QMetaObject::invokeMethod(qApp, [code = identifier.isLeft()] { QCoreApplication::exit(code); });
    });
    return QCoreApplication::exec();
}
