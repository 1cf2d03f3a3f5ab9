#pragma once

#include <Quorvex/AuthenticationChallenge.h>

class QObject;
class QWebEngineCertificateError;

namespace quorvex::web {

/// Holds a page's connection until `handler` has answered, from whichever thread. Only `useCredential` lets it go on;
/// any other answer, no handler, or the end of `owner` refuses it.
void decideOnCertificate(QWebEngineCertificateError error, const AuthenticationChallengeHandler& handler,
                         QObject* owner);

} // namespace quorvex::web
