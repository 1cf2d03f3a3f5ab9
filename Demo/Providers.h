#pragma once

// The host's side of the outside providers. A real host would talk to Apple and VK ID, and be handed the bank's
// callback by the desktop; the demo asks its sandbox, and stands in for the system's browser.

#include "SignIn.h"

namespace demo {

[[nodiscard]] QString appleCode(Host& host, quorvex::sandbox::Identity identity);
[[nodiscard]] quorvex::SilentToken vkToken(Host& host, quorvex::sandbox::Identity identity);

/// A sign-in that also answers for VK ID. For SberId and the state provider, the delegate's defaults do.
class SignInWithProviders final : public SignIn {
public:
    using SignIn::SignIn;

private:
    void authorizationCoordinatorRequestVkAuth(Coordinator& coordinator, const quorvex::VkAuthRequest&) override
    {
        coordinator.continueVkAuth(vkToken(m_host, m_host.providerIdentity));
    }
};

/// While it lives, the web pages that the library hands to the desktop open over the host's sheet, where the sandbox's
/// certificate is trusted, and the bank's callback goes to `DeeplinkHandler`.
class SystemBrowser final : public QObject, public quorvex::WebBrowserModuleOutput {
    Q_OBJECT

public:
    explicit SystemBrowser(Host& host);
    ~SystemBrowser() override;

public Q_SLOTS:
    void open(const QUrl& url);

private:
    void webBrowserModuleDidFinish(quorvex::WebBrowserModuleInput&) override {}
    void webBrowserModuleDidProcessRedirectUrl(quorvex::WebBrowserModuleInput&, const QUrl& url) override;

    Host& m_host;
    QPointer<quorvex::kit::ViewController> m_browser;
};

} // namespace demo
