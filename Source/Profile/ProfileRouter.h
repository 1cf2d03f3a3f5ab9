#pragma once

#include "Modules/ActionSheetNotification/ActionSheetNotificationModule.h"
#include "Modules/ScreenRouter.h"

#include <Quorvex/Ui/WebBrowser.h>

namespace quorvex {

/// What the profile opens over itself.
class ProfileRouter final : public ScreenRouter, public ActionSheetNotificationModuleOutput {
public:
    using ScreenRouter::ScreenRouter;
    /// For the flows, which present themselves.
    using ScreenRouter::screen;

    /// The notice takes the place of whatever is presented.
    void openNotification(const ActionSheetNotificationModuleInputData& notice);

    /// `onGone` follows the end of the browser, however that comes, even with the end of the profile.
    void openBrowser(const WebBrowserModuleInputData& page, std::function<void()> onGone) const;

private:
    void actionSheetSuccessNotificationModuleDidSubmit() override { closePresented(); }
};

} // namespace quorvex
