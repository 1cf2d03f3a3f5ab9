#include "Platform/Web/Engine.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QQuickRenderControl>
#include <QQuickWindow>

#include <algorithm>

namespace quorvex::web {
namespace {

/// Keeps Esc from the page, which would swallow it: that key is how the user leaves a screen.
class PageView final : public QWebEngineView {
public:
    using QWebEngineView::QWebEngineView;

private:
    bool event(QEvent* event) override
    {
        // The keys go to a child, which the engine replaces now and then.
        if (event->type() == QEvent::ChildPolished)
            static_cast<QChildEvent*>(event)->child()->installEventFilter(this);
        return QWebEngineView::event(event);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape)
            return false;
        event->ignore();
        return true;
    }
};

/// The parent of all engines. What starts last ends first, so it is made after the web engine and Qt Quick have
/// started.
QObject* engineKeeper()
{
    static QObject* keeper = nullptr;
    if (!keeper) {
        const QQuickRenderControl startsQtQuick;
        keeper = new QObject;
        qAddPostRoutine([] { delete std::exchange(keeper, nullptr); });
    }
    return keeper;
}

/// A web view that is drawn with OpenGL makes Qt destroy the window around it and open another. The choice holds for
/// the whole process, so it is left to a host that has made it, or that uses Qt Quick or the web engine already.
void preferSoftwareRendering()
{
    const bool isChosen = !QQuickWindow::sceneGraphBackend().isEmpty() || qEnvironmentVariableIsSet("QT_QUICK_BACKEND");
    const bool isInUse = std::ranges::any_of(QGuiApplication::allWindows(),
                                             [](QWindow* window) { return qobject_cast<QQuickWindow*>(window); });
    if (!isChosen && !isInUse)
        QQuickWindow::setSceneGraphBackend("software");
}

} // namespace

QPointer<Engine> Engine::start(Page::NavigationFilter filter)
{
    preferSoftwareRendering();
    auto* engine = new Engine(std::move(filter));
    engine->setParent(engineKeeper());
    return engine;
}

Engine::Engine(Page::NavigationFilter filter)
    : m_page(&m_profile, std::move(filter))
    , m_view(new PageView(&m_page))
{
    m_view->setContextMenuPolicy(Qt::NoContextMenu);
}

Engine::~Engine()
{
    m_page.disconnect(this);
    delete m_view;
}

} // namespace quorvex::web
