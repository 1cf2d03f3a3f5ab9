#pragma once

#include "Services/TimeSync/ServerTimeProvider.h"

namespace quorvex {

enum class AuthorizationServiceError {
    failed, ///< The `Deployment` lacks the key that the `Config` calls for, or it is not 32 bytes long.
};

QString describeError(AuthorizationServiceError error);

/// Writes the client token of one client: a compact JSON Web Signature (RFC 7515, HS256) of the time and the client id.
/// What is the same in each token is written once.
class ClientTokenSigner {
public:
    /// Version two signs for a client with a secret; version one, for one without.
    ClientTokenSigner(const QString& clientId, bool isVersionTwo);

    /// The token for `iat`, in seconds since 1970, signed with `key`.
    [[nodiscard]] QString sign(qint64 iat, const QByteArray& key) const;

private:
    QByteArray m_header;           ///< Encoded, with the dot after it.
    QByteArray m_payloadAfterTime; ///< The payload's JSON after the time, as the encoder writes it.
    bool m_isVersionTwo;
};

/// Proves which client sends a request that carries no user's token. Immutable; make it with its factory.
class AuthorizationService : public std::enable_shared_from_this<AuthorizationService> {
public:
    AuthorizationService(const Config& config, ServerTimeProviderPtr serverTimeProvider);

    /// A fresh value for the "Authorization" header: "Client ", and a token signed for the server's present time.
    [[nodiscard]] Promise<QString> getAuthorization() const;

private:
    [[nodiscard]] std::optional<QByteArray> makeKey() const;

    std::optional<QByteArray> m_clientSecret;
    ClientTokenSigner m_signer;
    bool m_isDevHost;
    ServerTimeProviderPtr m_serverTimeProvider;
};

using AuthorizationServicePtr = std::shared_ptr<const AuthorizationService>;

namespace AuthorizationServiceFactory {

[[nodiscard]] AuthorizationServicePtr makeService(const Config& config, ServerTimeProviderPtr serverTimeProvider);

} // namespace AuthorizationServiceFactory
} // namespace quorvex
