/*
 * Redirects the XDG folders and fixes the locale through environment variables, for code that
 * reads them later.
 */
#include "Support/PrivateHome.h"

namespace quorvex::test {

PrivateHome::PrivateHome()
{
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
        qputenv(variable, m_folder.path().toUtf8());
    qputenv("LC_ALL", "C.UTF-8");
}

} // namespace quorvex::test
