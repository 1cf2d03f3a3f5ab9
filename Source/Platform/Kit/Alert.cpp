/*
 * Turns an `Alert` into a screen presented over `origin`, as a bottom sheet or as an alert. The
 * constructor lays everything out at once: the texts in the content view, and one button for each
 * action in the footer. A chosen action dismisses the screen and then runs its handler, provided
 * that `origin` still lives.
 */
#include "Platform/Kit/Alert.h"

#include "Platform/Kit/Button.h"
#include "Platform/Kit/Label.h"
#include "Platform/Kit/ScrollViewController.h"
#include "Platform/Kit/UserAction.h"
#include "Platform/System/Localized.h"

namespace quorvex::kit {
namespace {

constexpr Localized acknowledgeTitle{"Kit.Alert.acknowledge", "Понятно"};

class AlertController final : public ScrollViewController {
public:
    AlertController(ViewController* origin, Alert alert)
        : m_origin(origin)
    {
        setObjectName(alert.identifier.isEmpty() ? QStringLiteral("alert") : alert.identifier);
        setAccessibleName(alert.title);
        setAccessibleDescription(alert.message);
        contentView()->setSpacing(Space::single);
        if (!alert.title.isEmpty())
            contentView()->add<Label>(alert.title, TextStyle::title3)->centered();
        if (!alert.message.isEmpty())
            contentView()->add<Label>(alert.message, TextStyle::body, Color::secondary)->centered();

        // This comes before the count below, so the action added here is the single one and
        // becomes the primary button.
        if (alert.actions.empty())
            alert.actions.push_back({.title = acknowledgeTitle});
        if (alert.actions.size() == 1)
            alert.actions.front().isPreferred = true;
        for (const AlertAction& action : alert.actions)
            addAction(action);
    }

private:
    static ButtonStyle styleOf(const AlertAction& action)
    {
        // Preference wins: an action that is both preferred and destructive shows as primary.
        if (action.isPreferred)
            return ButtonStyle::primary;
        return action.style == AlertAction::Style::destructive ? ButtonStyle::destructive : ButtonStyle::secondary;
    }

    void addAction(const AlertAction& action)
    {
        // The handler is copied into the closure, because `alert` is gone once the constructor
        // returns.
        const auto choose = [this, handler = action.handler] {
            dismiss();
            if (m_origin)
                callHandler(handler);
        };
        footerView()->add<Button>(action.title, styleOf(action))->onPress(choose);
        // Closing the alert without a button then counts as choosing this action.
        if (action.isEscape || action.style == AlertAction::Style::cancel)
            onUserDismiss(choose);
    }

    // Turns null when `origin` is destroyed, which silences the handlers.
    QPointer<ViewController> m_origin;
};

} // namespace

void presentAlert(ViewController& origin, const Alert& alert)
{
    origin.present(std::make_unique<AlertController>(&origin, alert),
                   alert.isActionSheet ? PresentationStyle::bottomSheet : PresentationStyle::alert);
}

} // namespace quorvex::kit
