/*
 * Presents notices and the browser over the profile, and reports when the browser is gone.
 */
#include "Profile/ProfileRouter.h"

#include <QCoreApplication>

namespace quorvex {

void ProfileRouter::openNotification(const ActionSheetNotificationModuleInputData& notice)
{
    closePresented();
    screen().present(ActionSheetNotificationAssembly::makeModule(notice, this), kit::PresentationStyle::bottomSheet);
}

void ProfileRouter::openBrowser(const WebBrowserModuleInputData& page, std::function<void()> onGone) const
{
    auto browser = WebBrowserAssembly::makeModule(page, nullptr);
    // The application is the context, not the router, so the connection outlasts the profile.
    // Queuing runs `onGone` from the event loop, after the browser's destructor.
    QObject::connect(browser.get(), &QObject::destroyed, QCoreApplication::instance(), std::move(onGone),
                     Qt::QueuedConnection);
    presentInNavigation(std::move(browser));
}

} // namespace quorvex
