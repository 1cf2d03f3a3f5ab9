/*
 * Makes the address that opens the authorization page and recognises the address that brings the
 * answer. Both sides share the random state made at construction: it goes out in the query and
 * must come back with the token.
 */
#include "Modules/DVTokenWebView/DrumveldGrant.h"

#include "Services/Device/DeviceIdentity.h"

#include <Quorvex/Deployment.h>
#include <Quorvex/UrlQuery.h>

#include <QRandomGenerator>
#include <QUrlQuery>

namespace quorvex {
namespace {

QString makeRandomState()
{
    // The alphabet has 62 characters, so the index drawn for each of the nine is from 0 to 61.
    constexpr int length = 9;
    constexpr QStringView alphabet = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString state;
    while (state.size() < length)
        state += alphabet[QRandomGenerator::system()->bounded(alphabet.size())];
    return state;
}

} // namespace

DrumveldGrant::DrumveldGrant(QString clientId, bool isDevHost)
    : m_clientId(std::move(clientId))
    , m_state(makeRandomState())
{
    const Deployment deployment = Deployment::current();
    m_site = isDevHost ? deployment.drumveldDevUrl : deployment.drumveldUrl;
    // With prefix p, client id abc and site host h, the finish host is pabc.h.
    m_finishHost = deployment.drumveldRedirectPrefix + m_clientId + '.' + m_site.host();
}

QUrl DrumveldGrant::authorizeUrl() const
{
    QUrl url = m_site.resolved(QUrl("/authorize"));
    url.setQuery(percentEncodedQuery({{"response_type", "token"},
                                      {"client_id", m_clientId},
                                      {"device_name", deviceName()},
                                      {"force_confirm", "yes"},
                                      {"state", m_state}}));
    return url;
}

std::optional<QString> DrumveldGrant::extractToken(const QUrl& url) const
{
    if (url.host().compare(m_finishHost, Qt::CaseInsensitive) != 0 || url.path() != "/auth/finish")
        return std::nullopt;
    // The implicit grant answers in the fragment. It is split while still encoded, so that an
    // encoded & inside a value does not end it.
    const QUrlQuery answer(url.fragment(QUrl::FullyEncoded));
    const QString token = answer.queryItemValue("access_token", QUrl::FullyDecoded);
    if (token.isEmpty() || !answer.allQueryItemValues("state", QUrl::FullyDecoded).contains(m_state))
        return std::nullopt;
    return token;
}

} // namespace quorvex
