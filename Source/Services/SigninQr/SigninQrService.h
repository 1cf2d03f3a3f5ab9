#pragma once

#include "Api/Session/ApiSessionFactory.h"

namespace quorvex {

/// What the service knows of the device that wants to sign in.
struct SigninQrSettings {
    std::optional<QString> geolocation;
    QString ipAddress;
    std::optional<QString> application;
};

/// Checks, accepts or declines a sign-in that another device started with a QR code. Thread-safe.
/// Destroying it cancels the retries that are waiting.
class SigninQrService {
public:
    explicit SigninQrService(const Config& config);

    [[nodiscard]] Promise<SigninQrSettings> checkProcess(const QString& oauthToken,
                                                         const QString& signinQrProcessId) const;
    [[nodiscard]] Promise<Unit> accept(const QString& oauthToken, const QString& signinQrProcessId) const;
    [[nodiscard]] Promise<Unit> decline(const QString& oauthToken, const QString& signinQrProcessId) const;

private:
    ApiSessionPtr m_session;
};

} // namespace quorvex
