#pragma once

#include <Quorvex/AuthenticationChallenge.h>

#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <functional>

class QWebEngineLoadingInfo;

namespace quorvex::web {

class Engine;

/// Shows http(s) pages, under a line of progress; in the place of one that cannot be had, a notice with a button to try
/// again. Nothing of a page is kept on disk or outlives the view. The web engine starts with the first `load`.
///
/// Main thread only. Handlers are called from the event loop, and may destroy the view.
class WebView final : public QWidget {
public:
    using UrlHandler = std::function<void(const QUrl&)>;

    /// `challengeHandler` is asked about certificates that the system does not trust. Without one they are refused.
    explicit WebView(AuthenticationChallengeHandler challengeHandler = {});
    ~WebView() override;

    void load(const QUrl& url);
    void reload();

    /// How long a server may take to begin its answer.
    void setTimeout(std::chrono::milliseconds timeout) { m_deadline.setInterval(timeout); }

    /// Requests for which `shouldCatch` holds, of any scheme and redirects included, are not loaded but given to
    /// `handler`. `shouldCatch` is called at once, and must only answer.
    void catchRequests(std::function<bool(const QUrl&)> shouldCatch, UrlHandler handler);
    /// Called with each address that the view goes to, fragment included, whether or not its page then loads.
    void onUrlChange(UrlHandler handler) { m_onUrlChange = std::move(handler); }
    /// Called with the page's title, or its host while it has none.
    void onTitleChange(std::function<void(const QString&)> handler) { m_onTitleChange = std::move(handler); }

private:
    void resizeEvent(QResizeEvent* event) override;

    void startEngine();
    bool shouldNavigate(const QUrl& url, bool isMainFrame);
    void didChangeShownUrl(const QUrl& url);
    void didChangeUrl(const QUrl& url);
    void didChangeLoading(const QWebEngineLoadingInfo& loading);
    void didProgress(int percent);
    void didReceivePage();
    void reportTitle(const QString& title);
    void setProgress(int percent);
    void setFailed(bool hasFailed);

    AuthenticationChallengeHandler m_challengeHandler;
    std::function<bool(const QUrl&)> m_shouldCatch;
    UrlHandler m_onCatch;
    UrlHandler m_onUrlChange;
    std::function<void(const QString&)> m_onTitleChange;

    QPointer<Engine> m_engine;
    QWidget* m_failure;
    QWidget* m_progressLine;
    QTimer m_deadline;
    QUrl m_url;
    int m_progress = 0;
    bool m_hasPage = false;   ///< Whether there is anything to look at.
    bool m_hasCaught = false; ///< Whether the latest request was caught.
};

} // namespace quorvex::web
