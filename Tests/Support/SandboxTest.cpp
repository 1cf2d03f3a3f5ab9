/*
 * Ties the library to a sandbox of the test's own. The constructor fills `config` from the sandbox
 * and then installs a matching `Deployment`; the helpers look through the requests that the
 * sandbox has recorded, or script its next answers. The request helpers share one filter on the
 * end of the target.
 */
#include "Support/SandboxTest.h"

#include <Quorvex/Deployment.h>

#include <QJsonDocument>

namespace quorvex::test {
namespace {

Deployment deploymentFor(const sandbox::Sandbox& sandbox)
{
    const sandbox::Credentials& keys = sandbox.credentials();
    const sandbox::Addresses& addresses = sandbox.addresses();
    // A pointer to the static function, used as a short name for the key conversions below.
    const auto bytes = &QByteArray::fromStdString;
    return {.firstVersionTokenKey = {bytes(keys.versionOneProdKey), bytes(keys.versionOneDevKey)},
            .secondVersionTokenKey = {bytes(keys.versionTwoProdKey), bytes(keys.versionTwoDevKey)},
            .webSiteUrl = q(addresses.site),
            .supportSiteUrl = q(addresses.site),
            .appStoreUrl = q(addresses.store),
            .esiaAuthUrl = q(addresses.esiaAuthorize),
            .sberIdUrl = q("https://" + addresses.sberHost),
            .drumveldUrl = q("https://" + addresses.drumveldHost),
            .drumveldDevUrl = q("https://" + addresses.drumveldHost),
            .drumveldRedirectPrefix = q(addresses.drumveldRedirectPrefix)};
}

AuthenticationChallengeHandler trustingOnly(const QSslCertificate& certificate)
{
    return [certificate](const AuthenticationChallenge& challenge, const auto& completion) {
        // Compares the leaf certificate itself, without regard to its issuer. For an empty chain
        // `value(0)` yields a null certificate, which does not equal a loaded one, so the
        // challenge is cancelled.
        completion(challenge.certificateChain.value(0) == certificate
                       ? AuthChallengeDisposition::useCredential
                       : AuthChallengeDisposition::cancelAuthenticationChallenge);
    };
}

std::vector<sandbox::Request> endingIn(std::string_view suffix, std::vector<sandbox::Request> requests)
{
    // Works on its own copy of the list and keeps the order of the rest. An empty suffix matches
    // every target, so `requestCount()` counts all requests.
    std::erase_if(requests, [&](const sandbox::Request& request) { return !request.target.ends_with(suffix); });
    return requests;
}

} // namespace

// The initialisers read `sandbox`, which must therefore stay declared before `config`.
SandboxTest::SandboxTest()
    : config{.clientId = q(sandbox.credentials().clientId),
             .host = q(sandbox.host()),
             .authenticationChallengeHandler =
                 trustingOnly(QSslCertificate(QByteArray::fromStdString(sandbox.certificatePem()))),
             .supportEmail = "help@zelvanta.example",
             .supportPhone = "+7 800 000-00-00",
             .supportHelpUrl = q(sandbox.addresses().support)}
{
    // Set through a static call, so it is not tied to this fixture's lifetime; each new fixture
    // sets its own.
    Deployment::set(deploymentFor(sandbox));
}

int SandboxTest::requestCount(std::string_view suffix) const
{
    return static_cast<int>(endingIn(suffix, sandbox.requests()).size());
}

sandbox::Request SandboxTest::lastRequest(std::string_view suffix) const
{
    const auto requests = endingIn(suffix, sandbox.requests());
    // With no match, `size() - 1` wraps round to the largest index and `at` throws.
    return requests.at(requests.size() - 1);
}

QJsonObject SandboxTest::lastBody(std::string_view suffix) const
{
    // A body that is not a JSON object comes back as an empty object.
    return QJsonDocument::fromJson(QByteArray::fromStdString(lastRequest(suffix).body)).object();
}

void SandboxTest::answerNext(const std::string& suffix, int status, const std::string& body, int times)
{
    sandbox.script({.pathSuffix = suffix, .times = times, .answer = sandbox::Answer{status, body}});
}

} // namespace quorvex::test
