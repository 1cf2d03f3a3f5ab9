/*
 * Shows a notification as an alert or as a toast, which is a child of the outermost controller and
 * so floats over its content. That controller's private data holds the toast in a guarded pointer,
 * which clears itself when the toast goes by its timer, by a successor or by a user's action.
 * While it lives, the toast watches the sheet's events to keep its place above the foot.
 */
#include "Platform/Kit/Toast.h"

#include "Platform/Kit/Alert.h"
#include "Platform/Kit/ImageView.h"
#include "Platform/Kit/Label.h"
#include "Platform/Kit/Stack.h"
#include "Platform/Kit/ViewControllerPrivate.h"

#include <QAccessible>
#include <QEvent>
#include <QPainter>
#include <QTimer>

namespace quorvex::kit {
namespace {

/// A message that floats above the foot of the sheet. Clicks pass through it.
class Toast final : public Stack {
public:
    Toast(const PresentableNotification& notification, const QString& identifier, ViewController* sheet)
        : Stack(Qt::Horizontal, 12)
        , m_sheet(sheet)
    {
        // The sheet owns the toast, so `m_sheet` stays valid for as long as the toast can use it.
        setParent(sheet);
        setObjectName(identifier.isEmpty() ? QStringLiteral("toast") : identifier);
        setAccessibleName(notification.message);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        layout()->setContentsMargins(Space::double_, 14, Space::double_, 14);

        add<ImageView>(iconOf(notification.type));
        auto* texts = add<Stack>(Qt::Vertical, 0);
        if (notification.title)
            texts->add<Label>(*notification.title, TextStyle::bodySemibold, Color::inverse);
        texts->add<Label>(notification.message, TextStyle::body, Color::inverse);

        // No layout of the sheet places the toast, so it follows changes of size and layout
        // through this filter. Qt drops the filter when the toast is destroyed.
        sheet->installEventFilter(this);
        using namespace std::chrono_literals;
        // 50 characters stay for 4 + 2 = 6 seconds; from 200 on it is 12. The title does not
        // count. The timer is bound to the toast, and does nothing if that has gone earlier.
        const auto readingTime = 4s + 40ms * std::min<qsizetype>(notification.message.size(), 200);
        QTimer::singleShot(readingTime, this, &QObject::deleteLater);
    }

private:
    static Image iconOf(PresentableNotificationType type)
    {
        if (type == PresentableNotificationType::error)
            return image("toast_error");
        // Whatever is neither an error nor a success gets the information icon.
        return image(type == PresentableNotificationType::success ? "toast_success" : "toast_info");
    }

    void showEvent(QShowEvent*) override
    {
        place();
        QAccessibleEvent announcement(this, QAccessible::Alert);
        QAccessible::updateAccessibility(&announcement);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest)
            place();
        // The sheet must still handle the event itself.
        return false;
    }

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        fillRounded(painter, rect(), controlRadius, color(Color::toast, this));
    }

    void place()
    {
        // The footer is that of the screen in front, which may change while the toast is up, so it
        // is looked up each time. On a sheet of 400 by 720 with a footer of 80, a toast 50 high is
        // 352 wide and begins at 720 - 80 - 50 = 590. A long text is cut at the sheet's top edge.
        const QWidget* footer = ViewControllerPrivate::of(m_sheet->topmostViewController()).footer;
        const int foot = std::max(footer ? footer->height() : 0, Space::margin);
        const int toastWidth = m_sheet->width() - 2 * Space::margin;
        const int toastHeight = std::min(heightForWidth(toastWidth), m_sheet->height() - foot);
        setGeometry(Space::margin, m_sheet->height() - foot - toastHeight, toastWidth, toastHeight);
    }

    ViewController* m_sheet;
};

Alert alertOf(const PresentableNotification& notification, const QString& identifier)
{
    Alert alert{
        .title = notification.title.value_or(QString()), .message = notification.message, .identifier = identifier};
    for (const PresentableNotificationAction& action : notification.actions)
        alert.actions.push_back({.title = action.title, .handler = action.handler});
    return alert;
}

} // namespace

void presentNotification(ViewController& origin, const PresentableNotification& notification, const QString& identifier)
{
    // Actions force an alert, whatever the style: a toast lets clicks through, so its buttons
    // could not be pressed.
    if (notification.style == PresentableNotificationStyle::alert || !notification.actions.empty())
        return presentAlert(origin, alertOf(notification, identifier));

    ViewController* sheet = ViewControllerPrivate::of(&origin).root();
    QPointer<QWidget>& toast = ViewControllerPrivate::of(sheet).toast;
    // Deleting at once clears the pointer and stops the old timer; with no toast it does nothing.
    delete toast;
    toast = new Toast(notification, identifier, sheet);
    toast->show();
    toast->raise();
}

void removeToastOver(QWidget& control)
{
    // The toast hangs on the outermost controller, so the walk goes on past the first one found.
    // Controllers without a toast hold null.
    for (QWidget* holder = &control; holder; holder = holder->parentWidget()) {
        if (auto* controller = qobject_cast<ViewController*>(holder))
            delete ViewControllerPrivate::of(controller).toast;
    }
}

} // namespace quorvex::kit
