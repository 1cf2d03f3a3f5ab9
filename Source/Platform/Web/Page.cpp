#include "Platform/Web/Page.h"

#include "Platform/Async/MainThread.h"
#include "Platform/Web/WebAddress.h"

#include <QWebEngineNewWindowRequest>
#include <QWebEngineSettings>

namespace quorvex::web {

Page::Page(QWebEngineProfile* profile, NavigationFilter filter)
    : QWebEnginePage(profile)
    , m_filter(std::move(filter))
{
    // Only so does a redirect to a custom scheme reach `acceptNavigationRequest`, which keeps it from the desktop.
    settings()->setUnknownUrlSchemePolicy(QWebEngineSettings::AllowAllUnknownUrlSchemes);
    settings()->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    settings()->setAttribute(QWebEngineSettings::AutoLoadIconsForPage, false);
    settings()->setAttribute(QWebEngineSettings::NavigateOnDropEnabled, false);

    // A link that asks for a new window opens in this one.
    connect(this, &Page::newWindowRequested, this, [this](const QWebEngineNewWindowRequest& request) {
        if (!request.isUserInitiated())
            return;
        postToMain(this, [this, url = request.requestedUrl()] {
            if (m_filter(url, true) && isWebAddress(url))
                load(url);
        });
    });
}

bool Page::acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame)
{
    // The frames that a page fills by itself load nothing.
    const bool isInlineFrame = !isMainFrame && url.scheme() == "about";
    return m_filter(url, isMainFrame) && (isWebAddress(url) || isInlineFrame);
}

} // namespace quorvex::web
