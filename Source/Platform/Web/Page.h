#pragma once

#include <QWebEnginePage>

#include <functional>

namespace quorvex::web {

/// A page that keeps to itself: it goes to http(s) addresses only, opens no window or dialog, and writes no log.
class Page final : public QWebEnginePage {
public:
    /// Is offered every navigation, and refuses one with false. It runs inside the engine and must destroy nothing.
    using NavigationFilter = std::function<bool(const QUrl& url, bool isMainFrame)>;

    Page(QWebEngineProfile* profile, NavigationFilter filter);

private:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;

    // Qt would answer these with dialogs that run an event loop of their own.
    void javaScriptAlert(const QUrl&, const QString&) override {}
    bool javaScriptConfirm(const QUrl&, const QString&) override { return false; }
    bool javaScriptPrompt(const QUrl&, const QString&, const QString&, QString*) override { return false; }
    QStringList chooseFiles(FileSelectionMode, const QStringList&, const QStringList&) override { return {}; }

    // A page may print its tokens.
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString&, int, const QString&) override {}

    NavigationFilter m_filter;
};

} // namespace quorvex::web
