/*
 * Fills the screen with a web view, reports its changes of address to the presenter, and covers
 * the page with a retry button on request.
 */
#include "Modules/DVTokenWebView/WebViewController.h"

#include "Platform/System/Localized.h"

#include <QVBoxLayout>

namespace quorvex {

static constexpr Localized retryButtonTitle{"WebView.retry", "Повторить"};

WebViewController::WebViewController(AuthenticationChallengeHandler challengeHandler)
    : m_webView(new web::WebView(std::move(challengeHandler)))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(m_webView);
    setFocusedControl(m_webView);
    // The presenter is looked up when the address changes, so it can be set after this
    // constructor.
    m_webView->onUrlChange([this](const QUrl& url) { m_output->didNavigateTo(url); });
}

void WebViewController::loadRequest(const QUrl& url)
{
    hidePlaceholder();
    m_webView->load(url);
}

void WebViewController::showOverlay()
{
    showPlaceholder({.buttonTitle = retryButtonTitle, .onPress = [this] { m_output->didPressRetry(); }});
}

} // namespace quorvex
