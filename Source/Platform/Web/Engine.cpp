#include "Platform/Web/Engine.h"

#include <QGuiApplication>
#include <QQuickWindow>

#include <algorithm>

namespace quorvex::web {
namespace {

/// The parent of all engines. Made after Qt has started the web engine, it is deleted before Qt stops that.
QObject* engineKeeper()
{
    static QObject* keeper = nullptr;
    if (!keeper) {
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
    , m_view(new QWebEngineView(&m_page))
{
    m_view->setContextMenuPolicy(Qt::NoContextMenu);
}

Engine::~Engine()
{
    m_page.disconnect(this);
    delete m_view;
}

} // namespace quorvex::web
