/*
 * Turns each step of a QR sign-in into an API method, sent with retries over one session that the
 * steps share. The service keeps neither the token nor the process id, so the caller passes both
 * every time.
 */
#include "Services/SigninQr/SigninQrService.h"

#include "Api/ApiMethods/SigninQrMethods.h"
#include "Api/Session/Retry.h"

namespace quorvex {

SigninQrService::SigninQrService(const Config& config)
    : m_session(ApiSessionFactory::makeSession(config))
{
}

Promise<SigninQrSettings> SigninQrService::checkProcess(const QString& oauthToken,
                                                        const QString& signinQrProcessId) const
{
    return sendWithRetry(m_session, SigninQrCheckProcess::Method{oauthToken, signinQrProcessId})
        .map([](const SigninQrCheckProcess& answer) {
            // Filled by position: geolocation and application have the same type, so swapping them
            // would still compile.
            return SigninQrSettings{answer.geolocation, answer.ipAddress, answer.application};
        });
}

Promise<Unit> SigninQrService::accept(const QString& oauthToken, const QString& signinQrProcessId) const
{
    // Success itself is the result; an error skips the mapping.
    return sendWithRetry(m_session, SigninQrAccept::Method{oauthToken, signinQrProcessId}).map([](EmptyAnswer) {
        return Unit{};
    });
}

Promise<Unit> SigninQrService::decline(const QString& oauthToken, const QString& signinQrProcessId) const
{
    return sendWithRetry(m_session, SigninQrDecline::Method{oauthToken, signinQrProcessId}).map([](EmptyAnswer) {
        return Unit{};
    });
}

} // namespace quorvex
