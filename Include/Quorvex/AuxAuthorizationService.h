#pragma once

#include <Quorvex/Config.h>
#include <Quorvex/Error.h>
#include <Quorvex/Scope.h>

#include <QDateTime>

namespace quorvex {

/// A partner's token of limited scope.
struct AuxToken {
    QString accessToken;
    QDateTime expireAt;
};

/// What a partner asks for, in words for the user.
struct AuxIssueInfo {
    QString title;
    std::vector<Scope> scopes;
};

/// Grants a partner application access to a signed-in user's account.
///
/// Each request is sent once, and its completion comes on a pool thread, even if this object is released meanwhile.
/// A failure is a `TransportError`, a `QuorvexError` or an `UnauthorizedError`, or an error of the service's other
/// answers (see `Error`).
class AuxAuthorizationService {
public:
    virtual ~AuxAuthorizationService() = default;

    virtual void getAuxToken(const QString& oauthToken, const std::optional<QString>& clientId,
                             const std::vector<QString>& scopes, Completion<AuxToken> completion) const = 0;

    virtual void getIssueInfo(const QString& oauthToken, const QString& clientId, const std::vector<QString>& scopes,
                              Completion<AuxIssueInfo> completion) const = 0;
};

namespace AuxAuthorizationServiceFactory {

/// The caller owns the result, and may use and release it on any thread.
[[nodiscard]] std::shared_ptr<AuxAuthorizationService> makeService(const Config& config);

} // namespace AuxAuthorizationServiceFactory
} // namespace quorvex
