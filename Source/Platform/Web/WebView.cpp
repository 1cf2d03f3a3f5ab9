/*
 * Loads pages through an engine that starts on demand, and switches between its widget and a
 * failure notice. Each navigation passes shouldNavigate, which either hands the address to the
 * catcher or records it in m_url. The engine's signals then drive the progress line, the deadline
 * and m_hasPage, and setFailed alone decides which of the two widgets is visible. Handlers are
 * posted to the main thread's event loop, because the engine's callbacks must not destroy the
 * view.
 */
#include "Platform/Web/WebView.h"

#include "Platform/Async/MainThread.h"
#include "Platform/Kit/PlaceholderView.h"
#include "Platform/Kit/UserAction.h"
#include "Platform/System/Localized.h"
#include "Platform/Web/CertificateTrust.h"
#include "Platform/Web/Engine.h"
#include "Platform/Web/WebAddress.h"

#include <QPainter>
#include <QVBoxLayout>
#include <QWebEngineCertificateError>
#include <QWebEngineLoadingInfo>

namespace quorvex::web {
namespace {

constexpr Localized failureTitle{"Web.Failure.title", "Страница не открылась"};
constexpr Localized failureText{"Web.Failure.text", "Проверьте подключение к интернету и попробуйте ещё раз"};
constexpr Localized retryTitle{"Web.Failure.retry", "Повторить"};

constexpr std::chrono::seconds pageTimeout{60};
constexpr int progressLineHeight = 3;
/// The engine's progress stays at or below this until the answer begins.
constexpr int progressOfRequest = 10;
/// The engine's code for a request that was stopped, refused by us, or a download.
constexpr int abortedError = -3;

class ProgressLine final : public QWidget {
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), kit::color(kit::Color::tint, this)); }
};

QWidget* makeFailureNotice(std::function<void()> onRetry)
{
    auto* notice = new kit::PlaceholderView(
        {.title = failureTitle, .text = failureText, .buttonTitle = retryTitle, .onPress = std::move(onRetry)});
    notice->setContentsMargins(kit::Space::margin, 0, kit::Space::margin, kit::Space::fivefold);
    // Focus given to the notice lands on its button, so the keyboard can retry at once.
    notice->setFocusProxy(notice->findChild<QPushButton*>());
    return notice;
}

} // namespace

WebView::WebView(AuthenticationChallengeHandler challengeHandler)
    : m_challengeHandler(std::move(challengeHandler))
    , m_failure(makeFailureNotice([this] { reload(); }))
    , m_progressLine(new ProgressLine)
{
    setObjectName("webView");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(m_failure);
    m_failure->hide();
    m_progressLine->setObjectName("webView.progress");
    m_progressLine->setParent(this);
    m_progressLine->hide();

    m_deadline.setSingleShot(true);
    m_deadline.setInterval(pageTimeout);
    m_deadline.callOnTimeout(this, [this] {
        // The timer starts only once there is an engine. Stopping the request keeps a late answer
        // from replacing the notice.
        m_engine->page()->triggerAction(QWebEnginePage::Stop);
        setFailed(true);
    });
}

WebView::~WebView()
{
    // The engine's parent is not this view, so it would live on, with callbacks into a destroyed
    // view, if it were not deleted here. The pointer is null if the engine has already gone with
    // the application.
    delete m_engine;
}

void WebView::load(const QUrl& url)
{
    // With m_url empty, loading the same address again counts as a change and is reported. When
    // the engine then offers this navigation to the filter, the address equals m_url and is not
    // reported twice.
    m_url.clear();
    if (!shouldNavigate(url, true))
        return;
    // Any other scheme shows the notice without starting an engine. A caught address has returned
    // above and leaves the view as it was.
    setFailed(!isWebAddress(url));
    if (!isWebAddress(url))
        return;
    if (!m_engine)
        startEngine();
    setProgress(progressOfRequest);
    m_deadline.start();
    // An empty title makes the host stand in until the page names itself.
    reportTitle({});
    m_engine->page()->load(url);
}

void WebView::reload()
{
    // The engine can repeat only a page it has; after a failure the address is requested afresh.
    // It is copied because load takes a reference and clears m_url before reading it.
    if (m_hasPage)
        m_engine->page()->triggerAction(QWebEnginePage::Reload);
    else
        load(QUrl(m_url));
}

void WebView::catchRequests(std::function<bool(const QUrl&)> shouldCatch, UrlHandler handler)
{
    m_shouldCatch = std::move(shouldCatch);
    m_onCatch = std::move(handler);
}

void WebView::resizeEvent(QResizeEvent*)
{
    // The line's width is a share of the view's, so the same percentage is laid out again.
    setProgress(m_progress);
}

void WebView::startEngine()
{
    m_engine = Engine::start([this](const QUrl& url, bool isMainFrame) { return shouldNavigate(url, isMainFrame); });
    Page* page = m_engine->page();
    connect(page, &Page::urlChanged, m_engine, [this](const QUrl& url) { didChangeShownUrl(url); });
    connect(page, &Page::titleChanged, m_engine, [this](const QString& title) { reportTitle(title); });
    connect(page, &Page::loadProgress, m_engine, [this](int percent) { didProgress(percent); });
    connect(page, &Page::loadingChanged, m_engine,
            [this](const QWebEngineLoadingInfo& info) { didChangeLoading(info); });
    connect(page, &Page::renderProcessTerminated, m_engine, [this] { setFailed(true); });
    connect(page, &Page::certificateError, m_engine, [this, page](const QWebEngineCertificateError& error) {
        decideOnCertificate(error, m_challengeHandler, page);
    });
    // A white page would flash on a dark sheet while the first answer is awaited.
    page->setBackgroundColor(kit::color(kit::Color::background, this));
    layout()->addWidget(m_engine->widget());
    // The engine's widget was added after the line and would cover it.
    m_progressLine->raise();
    setFailed(false);
}

bool WebView::shouldNavigate(const QUrl& url, bool isMainFrame)
{
    // Remembered beyond this call: refusing the navigation ends in an aborted load, which
    // didChangeLoading must not take for a failure.
    m_hasCaught = m_shouldCatch && m_shouldCatch(url);
    if (m_hasCaught)
        postToMain(this, [this, url] { kit::callHandler(m_onCatch, url); });
    else if (isMainFrame)
        didChangeUrl(url);
    return !m_hasCaught;
}

/// While a request is under way, or after it has failed, the engine falls back on earlier addresses. What is of use
/// here are the changes that a page makes without a request.
void WebView::didChangeShownUrl(const QUrl& url)
{
    // While a new page is being requested, a fall back to the one before matches neither condition
    // and is ignored. Once the page is shown and progress is 0, an address set by its script is
    // taken.
    if (url.matches(m_url, QUrl::RemoveFragment) || (m_hasPage && m_progress == 0))
        didChangeUrl(url);
}

void WebView::didChangeUrl(const QUrl& url)
{
    // Other addresses, such as about:blank, leave m_url alone. The whole address is compared, so a
    // new fragment alone is reported.
    if (isWebAddress(url) && std::exchange(m_url, url) != url)
        postToMain(this, [this, url] { kit::callHandler(m_onUrlChange, url); });
}

void WebView::didChangeLoading(const QWebEngineLoadingInfo& loading)
{
    // Links and reloads do not pass through load, so the deadline and the line start here for
    // them.
    if (loading.status() == QWebEngineLoadingInfo::LoadStartedStatus) {
        m_deadline.start();
        return setProgress(progressOfRequest);
    }
    m_deadline.stop();
    setProgress(0);
    // A positive code is an HTTP status, which comes with a page of the server's own.
    if (loading.status() == QWebEngineLoadingInfo::LoadSucceededStatus || loading.errorCode() > 0)
        return didReceivePage();

    const bool isAborted =
        loading.status() == QWebEngineLoadingInfo::LoadStoppedStatus || loading.errorCode() == abortedError;
    // If a second address is loaded before the first has answered, the first ends as aborted while
    // m_url already holds the second. That is no failure, nor is an abort that leaves a page in
    // view or follows a catch. Other errors bring up the notice even over a page.
    const bool isSuperseded = isWebAddress(loading.url()) && !loading.url().matches(m_url, QUrl::RemoveFragment);
    if (!isAborted || !(m_hasPage || m_hasCaught || isSuperseded))
        setFailed(true);
}

// A value between the two limits means that the answer has begun: 55 draws the line at 55 percent
// and reveals the page before it is complete. With m_progress at 0 no load is under way, so a late
// value must not bring the line back.
void WebView::didProgress(int percent)
{
    // A request that fails reaches a hundred too.
    if (percent <= progressOfRequest || percent == 100 || m_progress == 0)
        return;
    setProgress(percent);
    didReceivePage();
}

void WebView::didReceivePage()
{
    // The deadline covers only the wait for an answer, not the rest of the load. This method runs
    // more than once for a load, but the page is revealed only if none was shown before.
    m_deadline.stop();
    if (std::exchange(m_hasPage, true))
        return;
    m_engine->page()->setBackgroundColor(Qt::white);
    setFailed(false);
}

void WebView::reportTitle(const QString& title)
{
    // For a page without a title the engine gives its address, which may hold a secret.
    const QString host = m_url.host();
    // A title that consists of host, path and query contains the first two and is replaced by the
    // bare host. So is a real title that happens to include an address.
    const bool isAddress =
        title.contains(host + m_url.path()) || title.startsWith(m_url.authority()) || title.contains("://");
    postToMain(this, [this, shown = title.isEmpty() || isAddress ? host : title] {
        kit::callHandler(m_onTitleChange, shown);
    });
}

void WebView::setProgress(int percent)
{
    m_progress = percent;
    // In a view 600 wide, 10 percent gives a line of 60; 0 hides it.
    m_progressLine->setGeometry(0, 0, width() * percent / 100, progressLineHeight);
    m_progressLine->setVisible(percent > 0);
}

void WebView::setFailed(bool hasFailed)
{
    // Read before anything is hidden, since hiding the focused widget moves the focus away.
    const bool hadFocus = hasFocus() || isAncestorOf(window()->focusWidget());
    if (hasFailed) {
        // Makes the next reload go through load instead of asking the engine to repeat a page.
        // m_url stays, so the retry button knows the address.
        m_hasPage = false;
        m_deadline.stop();
        setProgress(0);
    }
    m_failure->setVisible(hasFailed);
    if (m_engine)
        m_engine->widget()->setVisible(!hasFailed);
    // Before the first load there is neither notice nor engine to take the focus. If the view had
    // the focus, it is set again below to reach the new proxy.
    setFocusProxy(hasFailed ? m_failure : m_engine ? m_engine->widget() : nullptr);
    if (hadFocus)
        setFocus();
}

} // namespace quorvex::web
