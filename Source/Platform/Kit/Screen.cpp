/*
 * Offers a screen its activity, notifications, alerts and placeholder. All but the placeholder are
 * passed on to free functions of the kit, with the screen as their target. The placeholder is a
 * cover held in m_placeholder, at most one at a time, and the focus is restored whenever it comes
 * or goes.
 */
#include "Platform/Kit/Screen.h"

#include "Platform/Kit/ActivityIndicator.h"
#include "Platform/Kit/Alert.h"
#include "Platform/Kit/PlaceholderView.h"
#include "Platform/Kit/Toast.h"
#include "Platform/Kit/ViewControllerPrivate.h"

#include <QPainter>
#include <QVBoxLayout>

namespace quorvex::kit {
namespace {

// Fills itself with the background colour, so the screen's content does not show through around
// the placeholder.
class PlaceholderCover final : public Cover {
public:
    PlaceholderCover(const Placeholder& placeholder, QWidget* screen)
        : Cover(Layer::placeholder, screen)
    {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(Space::margin, 0, Space::margin, Space::fivefold);
        layout->addWidget(new PlaceholderView(placeholder));
    }

private:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), color(Color::background, this)); }
};

} // namespace

void Screen::setTitle(const QString& title)
{
    ViewController::setTitle(title);
}

void Screen::showFullViewActivity(ActivityStyle style)
{
    kit::showActivity(*this, style);
}

void Screen::hideActivity()
{
    // Needs the `kit::`, as the bare name would find this member and not the free function; the
    // same goes for the two below.
    kit::hideActivity(*this);
}

void Screen::presentNotification(const PresentableNotification& notification)
{
    kit::presentNotification(*this, notification);
}

void Screen::presentAlert(const Alert& alert)
{
    kit::presentAlert(*this, alert);
}

void Screen::showPlaceholder(const Placeholder& placeholder)
{
    // Takes away an earlier placeholder first, or its cover would stay beneath the new one with no
    // pointer left to remove it.
    hidePlaceholder();
    m_placeholder = new PlaceholderCover(placeholder, this);
    m_placeholder->show();
    ViewControllerPrivate::of(this).restoreFocus();
}

void Screen::hidePlaceholder()
{
    if (!m_placeholder)
        return;
    // The field is cleared before the removal, so a further call finds nothing to hide.
    Cover::remove(std::exchange(m_placeholder, nullptr));
    ViewControllerPrivate::of(this).restoreFocus();
}

} // namespace quorvex::kit
