#pragma once

#include <Quorvex/PresentableNotification.h>
#include <Quorvex/Ui/ViewController.h>

namespace quorvex::kit {

/// Shows a notification in front of the sheet of `origin`: as a toast, which replaces an earlier one and leaves by
/// itself, or as an alert if it asks for that or offers actions. `identifier` names it for UI tests, in place of
/// "toast" or "alert".
void presentNotification(ViewController& origin, const PresentableNotification& notification,
                         const QString& identifier = {});

/// Takes away the toast of the sheet that holds `control`: once the user has acted, it tells of an earlier attempt.
void removeToastOver(QWidget& control);

} // namespace quorvex::kit
