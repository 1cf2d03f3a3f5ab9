#pragma once

#include "Platform/Web/Page.h"

#include <QPointer>
#include <QWebEngineProfile>
#include <QWebEngineView>

namespace quorvex::web {

/// The web engine's objects for one web view, with a profile that lives in memory and serves no other.
///
/// They must not outlive the application object, so an engine that is still there by then is deleted with it.
class Engine final : public QObject {
public:
    [[nodiscard]] static QPointer<Engine> start(Page::NavigationFilter filter);
    ~Engine() override;

    [[nodiscard]] Page* page() { return &m_page; }
    /// What shows the page. It stays the engine's, wherever it is put.
    [[nodiscard]] QWidget* widget() const { return m_view; }

private:
    explicit Engine(Page::NavigationFilter filter);

    QWebEngineProfile
        m_profile; // Without a name it is off the record. It cancels downloads, since nobody accepts them.
    Page m_page;
    QPointer<QWebEngineView> m_view;
};

} // namespace quorvex::web
