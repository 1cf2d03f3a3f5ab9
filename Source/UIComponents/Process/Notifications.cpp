/*
 * Turns errors and success messages into notifications, with a generic one for errors that bring
 * none.
 */
#include "UIComponents/Process/Notifications.h"

#include "Models/DefaultError.h"

namespace quorvex {

PresentableNotification notificationFor(const Error& error)
{
    // value_or takes a finished value, so the default notification is built even when it is not
    // needed.
    return error.presentable().value_or(presentError(DefaultError{}));
}

void presentError(kit::NotificationPresenting& view, const Error& error)
{
    view.presentNotification(notificationFor(error));
}

PresentableNotification ToastFactory::makeSuccessToast(const QString& message)
{
    return {.message = message, .type = PresentableNotificationType::success};
}

} // namespace quorvex
