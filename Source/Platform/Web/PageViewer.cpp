/*
 * Puts a browser with close and reload buttons at the root of its own navigation controller and
 * presents that. The address is checked first, so a refused one creates no screen.
 */
#include "Platform/Web/PageViewer.h"

#include "Platform/Web/BrowserScreen.h"
#include "Platform/Web/WebAddress.h"

#include <Quorvex/Ui/NavigationController.h>

namespace quorvex::web {

void presentPage(kit::ViewController& over, const QUrl& url, AuthenticationChallengeHandler handler)
{
    if (!isWebAddress(url))
        return;
    auto browser = std::make_unique<BrowserScreen>(url, std::move(handler));
    browser->addCloseButton();
    browser->addReloadButton();
    over.present(std::make_unique<kit::NavigationController>(std::move(browser)));
}

} // namespace quorvex::web
