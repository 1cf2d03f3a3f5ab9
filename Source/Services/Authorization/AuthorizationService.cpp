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

ClientTokenSigner::ClientTokenSigner(const QString& clientId, bool isVersionTwo)
    // Written by hand, since QJsonObject would put "alg" first.
    : m_header(base64UrlSafeString(isVersionTwo ? R"({"kid":"2","alg":"HS256"})" : R"({"kid":"1","alg":"HS256"})")
               + '.')
    // The encoder's own text of the client id, after the time: {"sub":"id"} becomes ,"sub":"id"}.
    , m_payloadAfterTime(',' + QJsonDocument(QJsonObject{{"sub", clientId}}).toJson(QJsonDocument::Compact).sliced(1))
    , m_isVersionTwo(isVersionTwo)
{
}

QString ClientTokenSigner::sign(qint64 iat, const QByteArray& key) const
{
    const QByteArray signingInput =
        m_header + base64UrlSafeString(R"({"iat":)" + QByteArray::number(iat) + m_payloadAfterTime);
    const QByteArray jws =
        signingInput + '.'
        + base64UrlSafeString(QMessageAuthenticationCode::hash(signingInput, key, QCryptographicHash::Sha256));
    return QString::fromLatin1(m_isVersionTwo ? jws : base64UrlSafeString(jws.toHex()));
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
