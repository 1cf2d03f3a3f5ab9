#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace quorvex {

enum class PresentableNotificationType { error, success, info };

enum class PresentableNotificationStyle { toast, alert };

/// A button offered with a notification.
struct PresentableNotificationAction {
    QString title;
    std::function<void()> handler;
};

/// A short message for the user. Its texts are plain text.
struct PresentableNotification {
    std::optional<QString> title;
    QString message;
    PresentableNotificationType type = PresentableNotificationType::error;
    PresentableNotificationStyle style = PresentableNotificationStyle::toast;
    std::vector<PresentableNotificationAction> actions;
};

} // namespace quorvex
