/*
 * Builds links, mostly from the current deployment's addresses; only the account deletion page
 * depends on the host given to the constructor.
 */
#include "Services/UrlProvider/UrlProvider.h"

#include "Platform/Rest/Http.h"

#include <Quorvex/Deployment.h>

namespace quorvex {

UrlProvider::UrlProvider(QString host)
    : m_host(std::move(host))
{
}

QUrl UrlProvider::legalTermsUrl()
{
    // The leading slash replaces any path that the site's address has.
    return zelvanta().resolved(QUrl("/legal"));
}

QUrl UrlProvider::zelvantaAppStore()
{
    return Deployment::current().appStoreUrl;
}

QUrl UrlProvider::zelvantaApp()
{
    return {"zelvanta://main"};
}

QUrl UrlProvider::zelvanta()
{
    return Deployment::current().webSiteUrl;
}

QUrl UrlProvider::feedbackUrl()
{
    return Deployment::current().supportSiteUrl.resolved(QUrl("/page?id=536720#feedback"));
}

QUrl UrlProvider::accountDeletionUrl() const
{
    const QUrl site = rest::httpsUrlOfHost(m_host).value_or(zelvanta());
    QString address = site.toString(QUrl::FullyEncoded | QUrl::RemoveQuery | QUrl::RemoveFragment);
    if (address.endsWith('/'))
        address.chop(1);
    return {address + "/close/wallet"};
}

} // namespace quorvex
