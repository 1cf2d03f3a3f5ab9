/*
 * Reads code and state from the query, percent-decoded, so "a%2Fb" becomes "a/b"; a missing item
 * gives an empty string.
 */
#include "Modules/EnterOauthCode/ProviderCallback.h"

#include <QUrlQuery>

namespace quorvex {

ProviderCallback::ProviderCallback(const QUrl& url)
    : m_code(QUrlQuery(url).queryItemValue("code", QUrl::FullyDecoded))
    , m_state(QUrlQuery(url).queryItemValue("state", QUrl::FullyDecoded))
{
}

} // namespace quorvex
