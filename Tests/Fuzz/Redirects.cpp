#include "Fuzz/Targets.h"
#include "Modules/DVTokenWebView/DrumveldGrant.h"
#include "Modules/EnterOauthCode/ProviderCallback.h"
#include "Platform/Rest/Http.h"
#include "Platform/Web/WebAddress.h"

#include <Quorvex/UrlQuery.h>

#include <QUrlQuery>

#include <algorithm>

namespace quorvex::fuzz {

/// The input is an address, in which "$STATE" stands for the state that was issued; and then a code inside one.
void redirects(const QByteArray& input)
{
    static const DrumveldGrant grant("client", false);
    static const QString state = QUrlQuery(grant.authorizeUrl()).queryItemValue("state");
    const QString text = QString::fromUtf8(input);

    const QUrl url(QString(text).replace("$STATE", state));
    if (grant.extractToken(url))
        require(url.host() == "dvclient.oauth.drumveld.example", "a token comes from the finish page only");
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
