#include "Platform/Web/Engine.h"

#include <QCoreApplication>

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

} // namespace

Engine::Engine(Page::NavigationFilter filter)
    : m_page(&m_profile, std::move(filter))
    , m_view(new QWebEngineView(&m_page))
{
    // A profile without a name is off the record, and a download that nobody accepts is cancelled.
    setParent(engineKeeper());
    m_view->setContextMenuPolicy(Qt::NoContextMenu);
}

Engine::~Engine()
{
    m_page.disconnect(this);
    delete m_view;
}

} // namespace quorvex::web
