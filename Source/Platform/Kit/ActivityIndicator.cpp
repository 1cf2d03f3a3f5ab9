/*
 * Covers a screen with a veil and a turning ring while it is busy, and takes the cover away again.
 * The cover is kept in the screen's private part, where a null pointer means that none is shown,
 * so repeated calls to show or hide do nothing more. For a navigation controller, showing goes to
 * the top screen, while hiding goes through the whole stack.
 */
#include "Platform/Kit/ActivityIndicator.h"

#include "Platform/Kit/Theme.h"
#include "Platform/Kit/ViewControllerPrivate.h"
#include "Platform/System/Localized.h"

#include <Quorvex/Ui/NavigationController.h>

#include <QPainter>
#include <QVariantAnimation>

namespace quorvex::kit {
namespace {

constexpr Localized activityName{"Kit.ActivityIndicator.name", "Загрузка"};

class ActivityCover final : public Cover {
public:
    // The opacity is that of the veil: at 0.7 three tenths of the screen's colours show through,
    // and a style other than these two hides them fully.
    ActivityCover(ActivityStyle style, QWidget* screen)
        : Cover(Layer::activity, screen)
        , m_opacity(style == ActivityStyle::cloudy  ? 0.7F
                    : style == ActivityStyle::light ? 0.85F
                                                    : 1.0F)
    {
        setAccessibleName(activityName);
        m_turn.setStartValue(0);
        m_turn.setEndValue(360);
        m_turn.setDuration(900);
        m_turn.setLoopCount(-1);
        // Only the ring is repainted at each step. Its pen is 4 wide and reaches 2 beyond the
        // rectangle, so the margin of 4 also takes in the smoothed edge.
        connect(&m_turn, &QVariantAnimation::valueChanged, this, [this] { update(ring().adjusted(-4, -4, 4, 4)); });
    }

private:
    void showEvent(QShowEvent*) override { m_turn.start(); }
    void hideEvent(QHideEvent*) override { m_turn.stop(); }

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QColor veil = color(Color::background, this);
        veil.setAlphaF(m_opacity);
        painter.fillRect(rect(), veil);
        // A plate keeps the ring clear of the text that shows through.
        fillRounded(painter, ring().adjusted(-20, -20, 20, 20), cardRadius, color(Color::background, this));

        constexpr int perDegree = 16;
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(color(Color::fadeTint, this), 4));
        painter.drawEllipse(ring());
        painter.setPen(QPen(color(Color::tint, this), 4, Qt::SolidLine, Qt::RoundCap));
        // Qt counts arc angles in sixteenths of a degree, anticlockwise, so the minus sign turns
        // the arc clockwise: at 90 it starts at -1440 and spans 1600.
        painter.drawArc(ring(), -m_turn.currentValue().toInt() * perDegree, 100 * perDegree);
    }

    [[nodiscard]] QRect ring() const
    {
        constexpr int size = Space::fivefold;
        // Centred across, with its lower edge at mid-height: in a height of 600, a size of 40
        // gives a top of 260.
        return {(width() - size) / 2, height() / 2 - size, size, size};
    }

    float m_opacity;
    QVariantAnimation m_turn;
};

} // namespace

void showActivity(ViewController& controller, ActivityStyle style)
{
    // An empty navigation controller fails this test and gets the cover itself.
    if (const auto* navigation = qobject_cast<NavigationController*>(&controller);
        navigation && navigation->topViewController())
        return showActivity(*navigation->topViewController(), style);

    ViewControllerPrivate& screen = ViewControllerPrivate::of(&controller);
    if (screen.activity)
        return;
    screen.activity = new ActivityCover(style, &controller);
    screen.activity->show();
    if (controller.topmostViewController() == &controller)
        screen.restoreFocus();
    screen.navigationItemDidChange();
}

void hideActivity(ViewController& controller)
{
    // The top screen may have changed since the cover was shown, so each screen is asked, and then
    // the controller itself.
    if (const auto* navigation = qobject_cast<NavigationController*>(&controller)) {
        for (ViewController* screen : navigation->viewControllers())
            hideActivity(*screen);
    }
    ViewControllerPrivate& screen = ViewControllerPrivate::of(&controller);
    if (!screen.activity)
        return;
    // The field is already null when the removal starts.
    Cover::remove(std::exchange(screen.activity, nullptr));
    screen.navigationItemDidChange();
    if (controller.topmostViewController() == &controller)
        screen.restoreFocus();
}

} // namespace quorvex::kit
