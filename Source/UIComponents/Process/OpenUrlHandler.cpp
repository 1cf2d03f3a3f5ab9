/*
 * Keeps a list of the living handlers in order of creation and offers an incoming address to them
 * until one takes it.
 */
#include "UIComponents/Process/OpenUrlHandler.h"

#include <Quorvex/Ui/DeeplinkHandler.h>

namespace quorvex {

static QList<const OpenUrlHandler*>& openUrlHandlers()
{
    static QList<const OpenUrlHandler*> handlers;
    return handlers;
}

OpenUrlHandler::OpenUrlHandler(std::function<bool(const QUrl&)> handle)
    : handle(std::move(handle))
{
    openUrlHandlers().append(this);
}

OpenUrlHandler::~OpenUrlHandler()
{
    openUrlHandlers().removeOne(this);
}

bool DeeplinkHandler::applicationOpen(const QUrl& url)
{
    // Copies, since a handler may destroy itself or another.
    for (const OpenUrlHandler* handler : QList(openUrlHandlers())) {
        // The lookup comes first, as a handler destroyed during this loop leaves its pointer in
        // the copied list.
        if (openUrlHandlers().contains(handler) && std::function(handler->handle)(url))
            return true;
    }
    return false;
}

} // namespace quorvex
