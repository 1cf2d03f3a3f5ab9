#include "Platform/Kit/ZelvantaUILib.h"

#include <QtGlobal>

#include <mutex>

// The macro works only outside of namespaces. Naming the resource is also what links it from a static library.
static void registerQuorvexImages()
{
    Q_INIT_RESOURCE(QuorvexImages);
}

void quorvex::kit::ZelvantaUILib::setup()
{
    static std::once_flag once;
    std::call_once(once, registerQuorvexImages);
}
