#pragma once

// The library's in-app browser, which a host may use for pages of its own. Main thread only.
//
// It loads http(s) only, opens no other window and downloads nothing. Its cookies and all else that a page stores
// live in memory, and end with it.
//
// Pages are drawn in software, since with OpenGL Qt would close and reopen the window that shows them. Qt Quick takes
// that choice for the whole process when the library's first page opens. A host that will show Qt Quick or web views
// of its own later keeps the GPU by calling `QQuickWindow::setSceneGraphBackend("rhi")` beforehand.

#include <Quorvex/AuthenticationChallenge.h>
#include <Quorvex/Ui/Referable.h>
#include <Quorvex/Ui/ViewController.h>

#include <QUrl>

#include <memory>
#include <optional>

namespace quorvex {

/// The buttons on the browser's navigation bar.
struct WebBrowserOptions {
    bool update = false; ///< Loads the page again.
    bool close = false;  ///< Dismisses the browser.
};

struct WebBrowserModuleInputData {
    /// The first page.
    QUrl url;
    /// Requests with this scheme and host, in any letter case, are reported and not loaded.
    std::optional<QUrl> redirectUrl;
    /// Asked only about certificates that the system does not trust. Absent: they are refused.
    AuthenticationChallengeHandler authenticationChallengeHandler;
    WebBrowserOptions options;
};

/// Tells an output which browser is calling. It lives as long as the browser's view controller.
class WebBrowserModuleInput {
protected:
    virtual ~WebBrowserModuleInput() = default;
};

/// Hears from a browser, from the event loop. It may dismiss or destroy the browser in either call.
class WebBrowserModuleOutput : public virtual Referable {
public:
    /// The user has closed the browser: with its button, with Esc, or by closing a window of which it is the root.
    /// Called once, and never for a dismissal by code.
    virtual void webBrowserModuleDidFinish(WebBrowserModuleInput& module) = 0;
    /// A request to the redirect address was caught; `url` is all of it. The browser stays open. It is reported also
    /// while the browser is hidden in your layout, and never after the user has closed it or it has left a sheet.
    virtual void webBrowserModuleDidProcessRedirectUrl(WebBrowserModuleInput& module, const QUrl& url) = 0;
};

namespace WebBrowserAssembly {

/// Show the result with `kit::presentSheet`, or present it as the root of a `kit::NavigationController` of its own.
/// Its `onUserDismiss` is taken. `moduleOutput` may be null, and may go before the browser does.
[[nodiscard]] std::unique_ptr<kit::ViewController> makeModule(const WebBrowserModuleInputData& inputData,
                                                              WebBrowserModuleOutput* moduleOutput);

} // namespace WebBrowserAssembly
} // namespace quorvex
