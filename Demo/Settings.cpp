/*
 * Builds what the demo hands to the library: the process-wide `Deployment`, and a `Config` that
 * starts from shared contact details. One `configure` points both at the embedded sandbox, the
 * other at a named host with a key from the environment. Where certificates are given, they go
 * through `trustOnly`, which also replaces Qt's default TLS configuration for the whole process,
 * so a later call overrides an earlier one.
 */
#include "Settings.h"

#include <QRegularExpression>
#include <QSslConfiguration>

using namespace quorvex;

namespace demo {
namespace {

/// Trusts a server that shows one of `certificates`, or whose own was issued by one of them, and no other.
AuthenticationChallengeHandler trustOnly(const QList<QSslCertificate>& certificates)
{
    // The handler below accepts just the listed certificates themselves. A server whose
    // certificate was issued by one of them is left to the default handling, which needs them as
    // the authorities of the default configuration.
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setCaCertificates(certificates);
    QSslConfiguration::setDefaultConfiguration(tls);

    return [certificates](const AuthenticationChallenge& challenge, const auto& completion) {
        // For an empty chain, `value(0)` gives a null certificate instead of asserting, and the
        // default handling decides.
        const bool isPinned = certificates.contains(challenge.certificateChain.value(0));
        completion(isPinned ? AuthChallengeDisposition::useCredential
                            : AuthChallengeDisposition::performDefaultHandling);
    };
}

Config basicConfig(const QString& host)
{
    return {.clientId = "quorvex-demo",
            .host = host,
            .supportEmail = "help@zelvanta.example",
            .supportPhone = "+7 800 000-00-00",
            .supportHelpUrl = QUrl("https://zelvanta.example/help")};
}

} // namespace

Config configure(const sandbox::Sandbox& sandbox)
{
    const sandbox::Addresses& addresses = sandbox.addresses();
    Deployment::set(
        {.firstVersionTokenKey = {.prod = QByteArray::fromStdString(sandbox.credentials().versionOneProdKey)},
         .webSiteUrl = text(addresses.site),
         .supportSiteUrl = text(addresses.site),
         .appStoreUrl = text(addresses.store),
         .esiaAuthUrl = text(addresses.esiaAuthorize),
         .sberIdUrl = text("https://" + addresses.sberHost),
         .drumveldUrl = text("https://" + addresses.drumveldHost),
         .drumveldRedirectPrefix = text(addresses.drumveldRedirectPrefix)});

    Config config = basicConfig(text(sandbox.host()));
    config.authenticationChallengeHandler =
        trustOnly(QSslCertificate::fromData(QByteArray::fromStdString(sandbox.certificatePem())));
    config.dvOauthClientId = text(addresses.drumveldClientId);
    // Replaces the address that `basicConfig` filled in.
    config.supportHelpUrl = text(addresses.support);
    config.isSignInWithAppleAllowed = true;
    config.isSignInWithSberAllowed = true;
    config.isSignInWithVkAllowed = true;
    config.isSignInWithEsiaAllowed = true;
    config.requestEmailIfAbsent = true;
    config.urlScheme = "quorvex-demo";
    return config;
}

Config configure(const QString& host, const QString& caFile)
{
    const QString digits = qEnvironmentVariable("QUORVEX_CLIENT_KEY");
    // `fromHex` skips characters that are not hexadecimal digits, so a mistyped key would silently
    // come out shorter. The anchored pattern stops it first; 64 digits give 32 bytes. An unset
    // variable reads as an empty string and fails here as well.
    if (!QRegularExpression(QRegularExpression::anchoredPattern("[0-9a-fA-F]{64}")).match(digits).hasMatch())
        throw std::runtime_error("QUORVEX_CLIENT_KEY must hold the client key as 64 hexadecimal digits");
    const QByteArray key = QByteArray::fromHex(digits.toLatin1());
    Deployment::set({.firstVersionTokenKey = {.prod = key}, .secondVersionTokenKey = {.prod = key}});

    Config config = basicConfig(host);
    if (qEnvironmentVariableIsSet("QUORVEX_CLIENT_SECRET"))
        config.clientSecret = qgetenv("QUORVEX_CLIENT_SECRET");
    // Without a file, no handler is set and Qt's default TLS configuration stays as it was.
    if (!caFile.isEmpty()) {
        const QList<QSslCertificate> certificates = QSslCertificate::fromPath(caFile);
        // An unreadable file also comes back as an empty list, and pinning that would leave no
        // authority to trust.
        if (certificates.isEmpty())
            throw std::runtime_error("There is no certificate in " + caFile.toStdString());
        config.authenticationChallengeHandler = trustOnly(certificates);
    }
    return config;
}

// The tour finds the banner and the phone screen's button by these texts, so a change here has to
// be made in Demo/Tour/Tour.cpp too.
Customization makeCustomization()
{
    return {
        .email = {.checkboxVisible = true},
        .migration = {.bannerVisible = true, .bannerText = "Кошелёк был в Drumveld? Перенесём его сюда"},
        .setUpPhone = {
            {.title = "Ваш телефон", .description = "Отправим на него смс с кодом", .infoButtonTitle = "О Zelvanta"}}};
}

} // namespace demo
