/*
 * Paints a check box as a title with a sliding switch at its right. QCheckBox keeps the state and
 * handles input; the height follows from the title, wrapped in the room beside the track. Clicks
 * reach the toggle handler through postToMain, with the state they led to.
 */
#include "Platform/Kit/SwitchItemView.h"

#include "Platform/Async/MainThread.h"
#include "Platform/Kit/UserAction.h"

#include <QPainter>

namespace quorvex::kit {
namespace {

constexpr QSize trackSize{46, 28};
constexpr int roomForTrack = trackSize.width() + Space::triple;

} // namespace

SwitchItemView::SwitchItemView(const QString& title)
{
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
    setTitle(title);
    // Never dropped, unlike a press: the screen must know the state that the user sees.
    connect(this, &QCheckBox::clicked, this,
            [this](bool isOn) { postToMain(this, [this, isOn] { callHandler(m_onToggle, isOn); }); });
}

void SwitchItemView::setTitle(const QString& title)
{
    m_title = title;
    // A button's text takes a single ampersand for a shortcut mark, so "R&D" is set as "R&&D".
    // Measuring and painting use the plain m_title.
    setText(QString(title).replace(u'&', "&&"));
}

int SwitchItemView::heightForWidth(int width) const
{
    return std::max(trackSize.height(), textHeight(m_title, TextStyle::caption1, width - roomForTrack))
           + Space::double_;
}

void SwitchItemView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawText(painter, rect().adjusted(0, 0, -roomForTrack, 0), m_title, TextStyle::caption1,
             color(Color::secondary, this));

    // The gap at the right edge leaves room for the focus ring, which is drawn around the track.
    constexpr int gap = Space::half;
    constexpr int radius = trackSize.height() / 2;
    const QRect track(QPoint(width() - trackSize.width() - gap, height() / 2 - radius), trackSize);
    fillRounded(painter, track, radius, color(isChecked() ? Color::accent : Color::separator, this));
    if (showsFocus(this))
        strokeRounded(painter, track.adjusted(-gap, -gap, gap, gap), radius + gap, color(Color::tint, this));

    // The seat is a square of 28 at one end of the track: when on, it starts 46 - 28 = 18 further
    // right. Inset by 3 on each side, it holds a knob of 22.
    const QRect seat(track.left() + (isChecked() ? track.width() - 2 * radius : 0), track.top(), 2 * radius,
                     2 * radius);
    fillRounded(painter, seat.adjusted(3, 3, -3, -3), radius - 3, color(Color::inverse, this));
}

} // namespace quorvex::kit
