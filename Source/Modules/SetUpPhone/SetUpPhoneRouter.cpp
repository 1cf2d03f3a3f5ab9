#include "Modules/SetUpPhone/SetUpPhoneRouter.h"

#include "Platform/Kit/Desktop.h"

#include <Quorvex/Ui/WebBrowser.h>

namespace quorvex {

void SetUpPhoneRouter::openAboutModule()
{
    presentInNavigation(AboutAssembly::makeModule(this));
}

void SetUpPhoneRouter::aboutModuleDidRequestOpenURL(const QUrl& url)
{
    closePresented();
    presentInNavigation(WebBrowserAssembly::makeModule({.url = url, .options = {.close = true}}, nullptr));
}

void SetUpPhoneRouter::aboutModuleDidRequestOpenApplication(const QUrl& url)
{
    kit::Desktop::shared().open(url);
}

} // namespace quorvex
