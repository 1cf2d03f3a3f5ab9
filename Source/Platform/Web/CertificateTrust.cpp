/*
 * Turns the web engine's certificate error into a challenge for the handler, and the handler's
 * answer back into acceptance or refusal. The question and the answer both pass through the main
 * thread, tied to the owner, with a promise between them, so the handler may answer later and from
 * another thread.
 */
#include "Platform/Web/CertificateTrust.h"

#include "Platform/Async/MainThread.h"

#include <QWebEngineCertificateError>

namespace quorvex::web {
namespace {

QSslError::SslError sslErrorOf(QWebEngineCertificateError::Type type)
{
    switch (type) {
    case QWebEngineCertificateError::CertificateCommonNameInvalid:
        return QSslError::HostNameMismatch;
    case QWebEngineCertificateError::CertificateDateInvalid:
        return QSslError::CertificateExpired;
    case QWebEngineCertificateError::CertificateAuthorityInvalid:
        return QSslError::CertificateUntrusted;
    case QWebEngineCertificateError::CertificateRevoked:
        return QSslError::CertificateRevoked;
    // Types without a counterpart above still yield an error, so a challenge always carries one.
    default:
        return QSslError::UnspecifiedError;
    }
}

AuthenticationChallenge challengeOf(const QWebEngineCertificateError& error)
{
    const QList<QSslCertificate> chain = error.certificateChain();
    // An address that names no port counts as 443, and an empty chain gives the error a null
    // certificate.
    return {.host = error.url().host(),
            .port = error.url().port(443),
            .certificateChain = chain,
            .errors = {QSslError(sslErrorOf(error.type()), chain.value(0))}};
}

} // namespace

void decideOnCertificate(QWebEngineCertificateError error, const AuthenticationChallengeHandler& handler,
                         QObject* owner)
{
    // An error that cannot be overridden is refused without asking, as no answer could change it.
    if (!handler || !error.isOverridable())
        return error.rejectCertificate();

    // Keeps the decision open after this function returns; the copies of the error refer to the
    // same pending decision.
    error.defer();
    const Promise<AuthChallengeDisposition> answer;
    postToMain(owner, [ask = handler.function(), challenge = challengeOf(error), answer] {
        (*ask)(challenge, [answer](AuthChallengeDisposition disposition) { answer.resolveRight(disposition); });
    });
    deliverOnMain(answer, owner, [error](const Result<AuthChallengeDisposition>& disposition) mutable {
        if (disposition.right() == AuthChallengeDisposition::useCredential)
            error.acceptCertificate();
        else
            error.rejectCertificate();
    });
}

} // namespace quorvex::web
