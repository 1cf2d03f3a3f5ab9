/*
 * Lays a screen out as a scrolling page above a footer that stays put. The page is a column of an
 * optional header, the content stack and a closing stretch, all built in the constructor. On
 * polish and on each layout request, fitToContent decides whether the content or that stretch
 * takes the spare height. Keys pass through the scroll area unused and are turned into scroll
 * steps by the controller itself.
 */
#include "Platform/Kit/ScrollViewController.h"

#include "Platform/Kit/ViewControllerPrivate.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>

namespace quorvex::kit {
namespace {

/// A thin thumb without track or arrows, the same under every widget style.
class SlimScrollBar final : public QScrollBar {
public:
    SlimScrollBar()
    {
        // QScrollBar promises to paint every pixel of itself. Here only the thumb is painted, so
        // the promise is withdrawn and Qt draws what lies behind.
        setAttribute(Qt::WA_OpaquePaintEvent, false);
        setContextMenuPolicy(Qt::NoContextMenu);
    }

    [[nodiscard]] QSize sizeHint() const override { return {Space::single, Space::fivefold}; }

private:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // The thumb travels only over the height that it leaves free: with a thumb of 160 in a bar
        // of 400, value 300 of 600 puts its top at 120.
        const int top = QStyle::sliderPositionFromValue(0, maximum(), value(), height() - thumbLength());
        fillRounded(painter, QRect(2, top, 4, thumbLength()), 2, color(Color::separator, this));
    }

    void mousePressEvent(QMouseEvent* event) override { mouseMoveEvent(event); }

    void mouseMoveEvent(QMouseEvent* event) override
    {
        // Half a thumb is taken off so that its middle follows the pointer. Positions beyond
        // either end give the first or last value.
        if (event->buttons() & Qt::LeftButton)
            setValue(QStyle::sliderValueFromPosition(0, maximum(), event->pos().y() - thumbLength() / 2,
                                                     height() - thumbLength()));
    }

    [[nodiscard]] int thumbLength() const
    {
        // The visible share of the page: a height and page step of 400 with a maximum of 600 give
        // 400 * 400 / 1000 = 160. The lower bound keeps the thumb of a very long page big enough
        // to grab, and the inner max rules out a division by zero.
        return std::max(Space::fivefold, height() * pageStep() / std::max(1, maximum() + pageStep()));
    }
};

/// Leaves all keys to the screen: Qt's own would take Alt+Left for a step sideways.
class KeylessScrollArea final : public QScrollArea {
public:
    using QScrollArea::QScrollArea;

private:
    // An ignored key event goes on to the parent widget, and so up to
    // ScrollViewController::keyPressEvent.
    void keyPressEvent(QKeyEvent* event) override { event->ignore(); }
};

int heightOf(const QLayout* layout, int width)
{
    // A layout in which nothing wraps has no height for a given width, so its size hint stands in.
    return layout->hasHeightForWidth() ? layout->totalHeightForWidth(width) : layout->totalSizeHint().height();
}

} // namespace

ScrollViewController::ScrollViewController()
    : m_scrollView(new KeylessScrollArea(this))
    , m_page(new QVBoxLayout(new QWidget))
    , m_content(new Stack)
    , m_footer(new Stack(Qt::Vertical, Space::single))
{
    m_page->setContentsMargins(0, Space::single, 0, Space::single);
    m_page->setSpacing(Space::double_);
    m_page->addWidget(m_content);
    // This stretch must stay the last item: fitToContent finds it by its position.
    m_page->addStretch(1);
    m_content->setSideMargin(Space::margin);
    m_footer->setSideMargin(Space::margin);
    m_footer->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    ViewControllerPrivate::of(this).footer = m_footer;

    m_scrollView->setFrameShape(QFrame::NoFrame);
    m_scrollView->setFocusPolicy(Qt::NoFocus);
    m_scrollView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollView->setVerticalScrollBar(new SlimScrollBar);
    m_scrollView->setWidgetResizable(true);
    m_scrollView->setWidget(m_page->parentWidget());
    // setWidget turns the background fill on, so this has to come after it.
    m_scrollView->widget()->setAutoFillBackground(false);
    m_scrollView->viewport()->setAutoFillBackground(false);
    m_scrollView->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(m_scrollView, 1);
    layout->addWidget(m_footer);
}

int ScrollViewController::heightForWidth(int width) const
{
    // Asks the page's layout and not the scroll area, whose own hint does not tell how high the
    // unscrolled page is.
    return heightOf(m_page, width) + heightOf(m_footer->layout(), width);
}

void ScrollViewController::setHeaderView(QWidget* header)
{
    // The header lies outside the content stack, whose side margin does not reach it. A second
    // header would go above the first, not replace it.
    header->setContentsMargins(Space::margin, 0, Space::margin, 0);
    m_page->insertWidget(0, header);
}

bool ScrollViewController::event(QEvent* event)
{
    const bool result = Screen::event(event);
    // New footer margins cause another layout request, but Qt ignores margins that have not
    // changed, so the rounds come to an end.
    if (event->type() == QEvent::Polish || event->type() == QEvent::LayoutRequest)
        fitToContent();
    return result;
}

void ScrollViewController::keyPressEvent(QKeyEvent* event)
{
    QScrollBar* bar = m_scrollView->verticalScrollBar();
    switch (event->key()) {
    case Qt::Key_Up:
        return bar->triggerAction(QScrollBar::SliderSingleStepSub);
    case Qt::Key_Down:
        return bar->triggerAction(QScrollBar::SliderSingleStepAdd);
    case Qt::Key_PageUp:
        return bar->triggerAction(QScrollBar::SliderPageStepSub);
    case Qt::Key_PageDown:
        return bar->triggerAction(QScrollBar::SliderPageStepAdd);
    default:
        return Screen::keyPressEvent(event);
    }
}

void ScrollViewController::fitToContent()
{
    // An empty foot takes no room.
    const QMargins footMargins(0, Space::double_, 0, isShortScreen() ? Space::double_ : Space::triple);
    // A layout whose controls are all hidden counts as empty too.
    m_footer->setContentsMargins(m_footer->layout()->isEmpty() ? QMargins() : footMargins);

    // Content that asks for the spare height, such as a placeholder, gets it.
    const bool fillsPage = m_content->layout()->expandingDirections().testFlag(Qt::Vertical);
    // Just one of the two gets the stretch. Otherwise the content keeps its natural height and the
    // spare room gathers below it.
    m_page->setStretchFactor(m_content, fillsPage ? 1 : 0);
    m_page->setStretch(m_page->count() - 1, fillsPage ? 0 : 1);
}

} // namespace quorvex::kit
