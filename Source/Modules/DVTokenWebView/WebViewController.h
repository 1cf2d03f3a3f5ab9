/*
 * Joins the web page to its presenter: appearing starts the load, and the presenter answers
 * through loadRequest and showOverlay.
 */
#pragma once

#include "Modules/DVTokenWebView/DVTokenWebViewPresenter.h"
#include "Platform/Kit/Screen.h"
#include "Platform/Web/WebView.h"
#include "UIComponents/Process/PresenterOwner.h"

namespace quorvex {

class WebViewController final : public kit::Screen,
                                public WebViewInput,
                                public PresenterOwner<DVTokenWebViewPresenter> {
public:
    explicit WebViewController(AuthenticationChallengeHandler challengeHandler);

    void loadRequest(const QUrl& url) override;
    void showOverlay() override;

private:
    void viewDidAppear() override { m_output->viewIsReadyToLoadRequest(); }

    // The layout makes the screen its parent, and the parent deletes it.
    web::WebView* m_webView;
};

} // namespace quorvex
