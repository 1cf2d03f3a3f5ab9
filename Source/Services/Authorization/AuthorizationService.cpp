#include "Services/Authorization/AuthorizationService.h"

#include "Platform/Async/WhileAlive.h"
#include "Services/Encoding/Base64Url.h"

#include <Quorvex/Deployment.h>

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageAuthenticationCode>

namespace quorvex {
namespace {

constexpr qsizetype keyMaterialSize = 32;

/// A compact JSON Web Signature (RFC 7515) with HS256.
QByteArray makeJws(const QByteArray& keyId, const QJsonObject& payload, const QByteArray& key)
{
    // Written by hand, since QJsonObject would put "alg" first.
    const QByteArray header = R"({"kid":")" + keyId + R"(","alg":"HS256"})";
    const QByteArray signingInput =
        base64UrlSafeString(header) + '.' + base64UrlSafeString(QJsonDocument(payload).toJson(QJsonDocument::Compact));
    return signingInput + '.'
           + base64UrlSafeString(QMessageAuthenticationCode::hash(signingInput, key, QCryptographicHash::Sha256));
}

} // namespace

QString describeError(AuthorizationServiceError)
{
    return "The client token cannot be signed: the Deployment holds no 32-byte key for this Config";
}

AuthorizationService::AuthorizationService(const Config& config, ServerTimeProviderPtr serverTimeProvider)
    : m_clientSecret(config.clientSecret)
    , m_signer(config.clientId, m_clientSecret.has_value())
    , m_isDevHost(config.isDevHost)
    , m_serverTimeProvider(std::move(serverTimeProvider))
{
}

Promise<QString> AuthorizationService::getAuthorization() const
{
    return m_serverTimeProvider->getDateSyncing().flatMap(
        whileAlive(weak_from_this(), [](const AuthorizationService& self, const QDateTime& now) {
            const std::optional<QByteArray> key = self.makeKey();
            if (!key)
                return Promise<QString>::left(AuthorizationServiceError::failed);
            // The service reads an unsigned number, so a clock before 1970 counts as 1970.
            return Promise<QString>::right("Client "
                                           + self.m_signer.sign(std::max<qint64>(now.toSecsSinceEpoch(), 0), *key));
        }));
}

ClientTokenSigner::ClientTokenSigner(QString clientId, bool isVersionTwo)
    : m_clientId(std::move(clientId))
    , m_isVersionTwo(isVersionTwo)
{
}

QString ClientTokenSigner::sign(qint64 iat, const QByteArray& key) const
{
    const QJsonObject payload{{"iat", iat}, {"sub", m_clientId}};
    return m_isVersionTwo ? makeJws("2", payload, key) : base64UrlSafeString(makeJws("1", payload, key).toHex());
}

std::optional<QByteArray> AuthorizationService::makeKey() const
{
    const Deployment deployment = Deployment::current();
    const Deployment::ClientKey& keys =
        m_clientSecret ? deployment.secondVersionTokenKey : deployment.firstVersionTokenKey;
    const QByteArray& material = m_isDevHost ? keys.dev : keys.prod;
    if (material.size() != keyMaterialSize)
        return std::nullopt;
    return m_clientSecret ? QCryptographicHash::hash(*m_clientSecret + material, QCryptographicHash::Sha256) : material;
}

AuthorizationServicePtr AuthorizationServiceFactory::makeService(const Config& config,
                                                                 ServerTimeProviderPtr serverTimeProvider)
{
    return std::make_shared<AuthorizationService>(config, std::move(serverTimeProvider));
}

} // namespace quorvex
