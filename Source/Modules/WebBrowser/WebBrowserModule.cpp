/*
 * Shows a web page in a browser screen and reports two events to the module's output: a request
 * that matches the redirect address, and the closing of the screen. The web view gets a test and
 * an action as a pair of callbacks, and the action passes the caught address on unless the screen
 * has closed.
 */
#include "Platform/Web/BrowserScreen.h"
#include "Platform/Web/WebAddress.h"

#include <Quorvex/Ui/WebBrowser.h>

namespace quorvex {
namespace {

class WebBrowserViewController final : public web::BrowserScreen, public WebBrowserModuleInput {
public:
    WebBrowserViewController(const WebBrowserModuleInputData& inputData, WebBrowserModuleOutput* moduleOutput)
        : BrowserScreen(inputData.url, inputData.authenticationChallengeHandler)
        , m_redirectUrl(inputData.redirectUrl)
        , m_moduleOutput(moduleOutput)
    {
        if (inputData.options.close)
            addCloseButton();
        if (inputData.options.update)
            addReloadButton();
        // Both callbacks capture a bare `this`, so the web view must not call them once this
        // object is gone.
        webView().catchRequests([this](const QUrl& url) { return shouldProcessRequest(url); },
                                [this](const QUrl& url) { processRequest(url); });
    }

private:
    [[nodiscard]] bool shouldProcessRequest(const QUrl& url) const
    {
        // With no redirect address the left side is false, so the optional is not dereferenced and
        // no request is caught.
        return m_redirectUrl && web::matchesRedirect(url, *m_redirectUrl);
    }

    void processRequest(const QUrl& url)
    {
        // A browser that was closed lives on for a moment, and has nothing more to say.
        if (m_moduleOutput && !isClosed())
            m_moduleOutput->webBrowserModuleDidProcessRedirectUrl(*this, url);
    }

    void didClose() override
    {
        if (m_moduleOutput)
            m_moduleOutput->webBrowserModuleDidFinish(*this);
    }

    std::optional<QUrl> m_redirectUrl;
    // Does not keep the output alive, so both reports test it first.
    WeakRef<WebBrowserModuleOutput> m_moduleOutput;
};

} // namespace

std::unique_ptr<kit::ViewController> WebBrowserAssembly::makeModule(const WebBrowserModuleInputData& inputData,
                                                                    WebBrowserModuleOutput* moduleOutput)
{
    return std::make_unique<WebBrowserViewController>(inputData, moduleOutput);
}

} // namespace quorvex
