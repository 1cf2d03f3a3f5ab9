#include "Fuzz/Targets.h"
#include "Modules/DVTokenWebView/DrumveldGrant.h"
#include "Modules/EnterOauthCode/ProviderCallback.h"
#include "Platform/Rest/Http.h"
#include "Platform/Web/WebAddress.h"

#include <Quorvex/UrlQuery.h>

#include <QRegularExpression>
#include <QUrlQuery>

#include <algorithm>

namespace quorvex::fuzz {

/// Judges by the text that would go on the wire, and not by the parts that the library asks `QUrl` for.
static void checkDestination(const QUrl& url, const DrumveldGrant& grant)
{
    static const QRegularExpression finishPage(
        R"(^([^/?#]+:)?//([^/?#@]*@)?dvclient\.oauth\.drumveld\.example(:\d+)?/)");
    static const QRegularExpression application(R"(^myapp://([^/?#@]*@)?sber_id(:\d+)?([/?#]|$))");
    if (!url.isValid())
        return; // The web view reports no such address.
    const QString wire = url.toString(QUrl::FullyEncoded);
    require(!grant.extractToken(url) || wire.contains(finishPage), "a token comes from the finish page only");
    require(web::matchesRedirect(url, QUrl("myapp://sber_id")) == wire.contains(application),
            "the browser catches its redirect, and no other address");
}

/// The input is an address, in which "$STATE" stands for the state that was issued; and then a code inside one.
void redirects(const QByteArray& input)
{
    static const DrumveldGrant grant("client", false);
    static const QString state = QUrlQuery(grant.authorizeUrl()).queryItemValue("state");
    const QString text = QString::fromUtf8(input);

    const QUrl url(QString(text).replace("$STATE", state));
    checkDestination(url, grant);
    std::ignore = ProviderCallback(url).answers(state);
    if (web::isWebAddress(url))
        require(url.scheme().startsWith("http"), "only web addresses load");
    if (const std::optional<QUrl> service = rest::httpsUrlOfHost(text))
        require(service->scheme() == "https" && !service->host().isEmpty(), "the service is reached over https");

    const QUrl forged(QString(text).replace("$STATE", "other"));
    require(!grant.extractToken(forged) && !ProviderCallback(forged).answers(state), "another state is refused");

    QUrl callback("myapp://sber_id");
    callback.setQuery(percentEncodedQuery({{"code", text}, {"state", state}}));
    require(ProviderCallback(callback).answers(state), "no code can displace the state");
    // OAuth codes are ASCII. Beyond it, QUrl replaces Unicode's noncharacters.
    if (std::ranges::all_of(text, [](QChar character) { return character.unicode() < 128; }))
        require(ProviderCallback(callback).code() == text, "a code arrives as it was sent");
}

} // namespace quorvex::fuzz
