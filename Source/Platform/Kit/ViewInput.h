#pragma once

// What a presenter may ask of any screen. Nothing here is a widget.

#include "Platform/Kit/Image.h"

#include <Quorvex/PresentableNotification.h>

#include <functional>
#include <vector>

namespace quorvex::kit {

/// How much of the screen shows through the activity indicator, from the most to nothing.
enum class ActivityStyle { cloudy, light, heavyLight };

struct AlertAction {
    enum class Style { normal, cancel, destructive };

    QString title;
    /// Called once the alert has closed, unless the screen that asked for the alert is gone.
    std::function<void()> handler;
    Style style = Style::normal;
    /// Enter chooses it. An alert's only action is always preferred.
    bool isPreferred = false;
    /// Esc chooses it, as it does a `cancel` action. Without such an action, Esc closes the alert and chooses nothing.
    bool isEscape = false;
};

struct Alert {
    QString title;
    QString message;
    std::vector<AlertAction> actions;
    /// A choice among the actions, at the foot of the sheet.
    bool isActionSheet = false;
    /// Names it for UI tests, in place of "alert".
    QString identifier;
};

/// What stands in the place of a screen's content. What is empty is left out.
struct Placeholder {
    Image icon = image(QStringLiteral("fail_s"));
    QString title;
    QString text;
    QString buttonTitle;
    std::function<void()> onPress;
};

class ActivityIndicatorPresenting {
public:
    virtual ~ActivityIndicatorPresenting() = default;
    /// Until `hideActivity`, the screen takes neither clicks nor keys, but can be closed. Calls do not nest.
    virtual void showFullViewActivity(ActivityStyle style) = 0;
    virtual void hideActivity() = 0;
    void showActivity() { showFullViewActivity(ActivityStyle::cloudy); }
};

class NotificationPresenting {
public:
    virtual ~NotificationPresenting() = default;
    /// Shows it in front of whatever the sheet shows.
    virtual void presentNotification(const PresentableNotification& notification) = 0;
};

class AlertPresenting {
public:
    virtual ~AlertPresenting() = default;
    virtual void presentAlert(const Alert& alert) = 0;
};

class PlaceholderPresenting {
public:
    virtual ~PlaceholderPresenting() = default;
    /// Covers the screen's content and foot, in place of an earlier placeholder.
    virtual void showPlaceholder(const Placeholder& placeholder) = 0;
    virtual void hidePlaceholder() = 0;
};

/// The base of every screen's view input. Inherit it as `public virtual`, and `Screen` supplies all of it.
class ViewInput : public ActivityIndicatorPresenting,
                  public NotificationPresenting,
                  public AlertPresenting,
                  public PlaceholderPresenting {
public:
    virtual void setTitle(const QString& title) = 0;
};

} // namespace quorvex::kit
