#pragma once

#include "Platform/Kit/Screen.h"
#include "Platform/Web/WebView.h"

namespace quorvex::web {

/// A web view as a screen, titled after its page. It loads its first page when it first appears.
/// Its buttons are on the navigation bar, so it belongs at the root of a navigation controller.
class BrowserScreen : public kit::Screen {
public:
    BrowserScreen(QUrl url, AuthenticationChallengeHandler challengeHandler);

    /// The button dismisses the browser.
    void addCloseButton();
    void addReloadButton();

protected:
    [[nodiscard]] WebView& webView() const { return *m_webView; }
    /// Closed by the user, or dismissed for good. Hidden only, as in a host's tab that is not in front, is not closed.
    [[nodiscard]] bool isClosed() const { return m_isClosed || isDismissed(); }

    /// The user has closed the browser, by its button or otherwise. Called once; it may destroy the screen.
    virtual void didClose() {}

private:
    void viewDidAppear() override;
    void reportClosing();

    std::optional<QUrl> m_firstUrl; ///< Until it is loaded.
    WebView* m_webView;
    bool m_isClosed = false;
};

} // namespace quorvex::web
