/*
 * Plays the providers' side of a sign-in with the sandbox's help. Two functions ask it for the
 * codes that Apple and VK ID would give. `SystemBrowser` takes over the https links that the
 * application opens, shows them in a browser on the host's current sheet, and passes the redirect
 * back to the library as a deep link.
 */
#include "Providers.h"

#include "Settings.h"

#include <QDesktopServices>

using namespace quorvex;

namespace demo {

QString appleCode(Host& host, sandbox::Identity identity)
{
    return text(host.sandbox->providerCode(sandbox::Provider::Apple, identity).code);
}

SilentToken vkToken(Host& host, sandbox::Identity identity)
{
    const sandbox::ProviderCode answer = host.sandbox->providerCode(sandbox::Provider::Vk, identity);
    return {text(answer.code), text(answer.uuid)};
}

SystemBrowser::SystemBrowser(Host& host)
    : m_host(host)
{
    QDesktopServices::setUrlHandler("https", this, "open");
}

SystemBrowser::~SystemBrowser()
{
    // The handler must not outlive the object that it calls.
    QDesktopServices::unsetUrlHandler("https");
}

void SystemBrowser::open(const QUrl& url)
{
    // With no sheet there is nothing to present on, so the link is dropped.
    if (!m_host.sheet())
        return;
    auto browser =
        WebBrowserAssembly::makeModule({.url = url,
                                        .redirectUrl = QUrl(*m_host.config.urlScheme + "://sber_id"),
                                        .authenticationChallengeHandler = m_host.config.authenticationChallengeHandler,
                                        .options = {.close = true}},
                                       this);
    // Taken before the move below, which leaves `browser` null.
    m_browser = browser.get();
    m_host.sheet()->present(std::make_unique<kit::NavigationController>(std::move(browser)));
}

void SystemBrowser::webBrowserModuleDidProcessRedirectUrl(WebBrowserModuleInput&, const QUrl& url)
{
    m_browser->dismiss();
    DeeplinkHandler::applicationOpen(url);
}

} // namespace demo
