/*
 * Wraps a web view in a screen whose title is the address's host until the view reports another.
 * The address waits in m_firstUrl for the first appearance. Closing by the button and by the
 * user's own dismissal both end in reportClosing.
 */
#include "Platform/Web/BrowserScreen.h"

#include "Platform/System/Localized.h"

#include <QVBoxLayout>

namespace quorvex::web {

static constexpr Localized reloadTitle{"Web.Browser.reload", "Обновить"};

BrowserScreen::BrowserScreen(QUrl url, AuthenticationChallengeHandler challengeHandler)
    : m_firstUrl(std::move(url))
    , m_webView(new WebView(std::move(challengeHandler)))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(m_webView);
    setFocusedControl(m_webView);
    setTitle(m_firstUrl->host());
    m_webView->onTitleChange([this](const QString& title) { setTitle(title); });
    onUserDismiss([this] { reportClosing(); });
}

void BrowserScreen::addCloseButton()
{
    addCloseButtonIfNeeded([this] {
        // Dismissal comes first, because reportClosing may destroy the screen.
        dismiss();
        reportClosing();
    });
}

void BrowserScreen::addReloadButton()
{
    setRightBarButton(kit::BarButton{reloadTitle, "reload", [this] { m_webView->reload(); }});
}

void BrowserScreen::viewDidAppear()
{
    // Taking the address out makes later appearances load nothing, so a page survives being
    // hidden.
    if (const auto url = std::exchange(m_firstUrl, std::nullopt))
        m_webView->load(*url);
}

void BrowserScreen::reportClosing()
{
    // The flag is set before the call, since no member may be touched after didClose.
    if (!std::exchange(m_isClosed, true))
        didClose();
}

} // namespace quorvex::web
