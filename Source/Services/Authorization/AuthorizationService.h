#pragma once

#include "Services/TimeSync/ServerTimeProvider.h"

namespace quorvex {

enum class AuthorizationServiceError {
    failed, ///< The `Deployment` lacks the key that the `Config` calls for, or it is not 32 bytes long.
};

QString describeError(AuthorizationServiceError error);

/// Proves which client sends a request that carries no user's token. Immutable; make it with its factory.
class AuthorizationService : public std::enable_shared_from_this<AuthorizationService> {
public:
    AuthorizationService(const Config& config, ServerTimeProviderPtr serverTimeProvider);

    /// A fresh value for the "Authorization" header: "Client ", and a token signed for the server's present time.
    [[nodiscard]] Promise<QString> getAuthorization() const;

private:
    [[nodiscard]] QString generateToken(qint64 iat, const QByteArray& key) const;
    [[nodiscard]] std::optional<QByteArray> makeKey() const;

    QString m_clientId;
    std::optional<QByteArray> m_clientSecret;
    bool m_isDevHost;
    ServerTimeProviderPtr m_serverTimeProvider;
};

using AuthorizationServicePtr = std::shared_ptr<const AuthorizationService>;

namespace AuthorizationServiceFactory {

[[nodiscard]] AuthorizationServicePtr makeService(const Config& config, ServerTimeProviderPtr serverTimeProvider);

} // namespace AuthorizationServiceFactory
} // namespace quorvex
