// How a controller presents another one inside its sheet, and how a presentation ends.

#include "Platform/Async/MainThread.h"
#include "Platform/Kit/Theme.h"
#include "Platform/Kit/UserAction.h"
#include "Platform/Kit/ViewControllerPrivate.h"

#include <Quorvex/Ui/NavigationController.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>

namespace quorvex::kit {
namespace {

/// Holds a presented controller: over the whole sheet, or on a card over a backdrop.
class PresentationCover final : public Cover {
public:
    // Becomes the parent, and so the owner, of the controller. Only a full sheet promises Qt to
    // paint all its pixels; on a card the colour behind the content comes from this cover's
    // paintEvent(), so the promise would leave stale pixels there.
    PresentationCover(ViewController* controller, PresentationStyle style, QWidget* sheet)
        : Cover(Layer::presentation, sheet)
        , m_controller(controller)
        , m_style(style)
    {
        controller->setAttribute(Qt::WA_OpaquePaintEvent, style == PresentationStyle::fullSheet);
        controller->setParent(this);
    }

private:
    bool event(QEvent* event) override
    {
        const QEvent::Type type = event->type();
        // A layout request arrives when the content wants another height. The card is drawn around
        // the controller's geometry, so the cover must be painted anew after each move.
        if (m_controller && (type == QEvent::Resize || type == QEvent::LayoutRequest)) {
            m_controller->setGeometry(contentRect());
            update();
        }
        return Cover::event(event);
    }

    void paintEvent(QPaintEvent*) override
    {
        if (!m_controller || m_style == PresentationStyle::fullSheet)
            return;
        QPainter painter(this);
        painter.fillRect(rect(), color(Color::backdrop, this));
        fillRounded(painter, cardRect(), cardRadius, color(Color::card, this));
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        // Only a bottom sheet goes away by a press beside its card; an alert ignores such a press.
        if (m_controller && m_style == PresentationStyle::bottomSheet && !cardRect().contains(event->pos()))
            ViewControllerPrivate::of(m_controller).dismissByUser();
    }

    [[nodiscard]] QRect cardRect() const
    {
        // The card of a bottom sheet reaches one radius below the cover, where its lower round
        // corners are cut off, so it meets the edge straight.
        const int belowTheEdge = m_style == PresentationStyle::bottomSheet ? cardRadius : 0;
        return m_controller->geometry().adjusted(0, -Space::double_, 0, belowTheEdge);
    }

    // Example for a cover 800 high whose `highest` is 700: content that wants 300 leaves 500
    // spare, so a bottom sheet starts at 500 and an alert at 250. Content that wants 900 gets 700.
    // A wish of zero or less, as from a widget without a height for its width, also gets the
    // highest.
    [[nodiscard]] QRect contentRect() const
    {
        if (m_style == PresentationStyle::fullSheet)
            return rect();
        const bool isAlert = m_style == PresentationStyle::alert;
        const int cardWidth = isAlert ? std::min(width(), sheetWidth) - 2 * Space::quadruple : width();
        const int wanted = m_controller->heightForWidth(cardWidth);
        const int highest = height() - 2 * Space::fivefold;
        const int cardHeight = wanted > 0 ? std::min(wanted, highest) : highest;
        const int spare = height() - cardHeight;
        return {(width() - cardWidth) / 2, isAlert ? spare / 2 : spare, cardWidth, cardHeight};
    }

    QPointer<ViewController> m_controller;
    PresentationStyle m_style;
};

// Posts the completion instead of calling it in place, so that the caller finishes first. An empty
// one is dropped.
void completeLater(QObject* owner, std::function<void()> completion)
{
    if (completion)
        postToMain(owner, std::move(completion));
}

/// Those who hear that the user has dismissed `container`, in their order.
QList<QPointer<ViewController>> listenersOf(ViewController* container)
{
    QList<QPointer<ViewController>> listeners{container};
    if (const auto* navigation = qobject_cast<NavigationController*>(container)) {
        // Prepending puts the top screen first and the container last: a navigation N with A and B
        // below and above gives B, A, N. The pointers are guarded, since one handler may delete a
        // later listener.
        for (ViewController* screen : navigation->viewControllers())
            listeners.prepend(screen);
    }
    return listeners;
}

} // namespace

void ViewController::present(std::unique_ptr<ViewController> controller, std::function<void()> completion)
{
    present(std::move(controller), PresentationStyle::fullSheet, std::move(completion));
}

void ViewController::present(std::unique_ptr<ViewController> controller, PresentationStyle style,
                             std::function<void()> completion)
{
    // Posted before the checks, so the completion comes even when nothing is presented. In that
    // case the unique_ptr deletes the controller on return.
    completeLater(this, std::move(completion));
    ViewController* presenter = d->frontContainer();
    if (!controller || presenter->d->place == ViewControllerPrivate::Place::gone)
        return;

    ViewController* shown = controller.release();
    ViewController* sheet = d->root();
    auto* cover = new PresentationCover(shown, style, sheet);
    // The cover goes with whichever of the two is destroyed first, so no backdrop stays behind
    // without its content or its presenter.
    connect(shown, &QObject::destroyed, cover, &QObject::deleteLater);
    connect(presenter, &QObject::destroyed, cover, &QObject::deleteLater);
    presenter->d->presented = shown;
    shown->d->place = ViewControllerPrivate::Place::presentation;
    shown->d->style = style;
    shown->d->presenting = presenter;
    shown->d->presentation = cover;
    // Place, style and links are set first, so that they already hold for whatever the loading
    // runs.
    shown->d->loadIfNeeded();
    shown->show();
    cover->show();
    delete sheet->d->toast; // It was about the screen beneath, and would hide the new one's text.
}

void ViewController::dismiss(std::function<void()> completion)
{
    ViewControllerPrivate& container = *d->container()->d;
    // Read before close(), because the container is on its way out afterwards and cannot own the
    // completion. Without a presenter the application owns it.
    QObject* survivor = container.presenting;
    container.close();
    completeLater(survivor ? survivor : QCoreApplication::instance(), std::move(completion));
}

void ViewController::dismissPresented(std::function<void()> completion)
{
    if (const ViewController* presented = presentedViewController())
        presented->d->close();
    completeLater(this, std::move(completion));
}

void ViewController::onUserDismiss(std::function<void()> handler)
{
    d->onUserDismiss = std::move(handler);
}

// A container in a host's layout never becomes `gone` by closing, so the reported dismissal by the
// user counts as well.
bool ViewController::isDismissed() const
{
    const ViewControllerPrivate& container = *d->container()->d;
    return container.place == ViewControllerPrivate::Place::gone || container.isUserDismissalReported;
}

ViewController* ViewController::presentedViewController() const
{
    return d->container()->d->presented;
}

// Closes from the front backwards: if A presents B and B presents C, closing A ends C first, then
// B, then A. A container in a host's layout is only hidden and keeps its place, so it can be shown
// again.
void ViewControllerPrivate::close()
{
    if (presented)
        presented->d->close();
    if (place == Place::hostLayout)
        return q->hide();

    // The exchange makes a second call find `gone` and do nothing more.
    const Place from = std::exchange(place, Place::gone);
    if (from == Place::window) {
        q->window()->hide();
        q->window()->deleteLater();
    } else if (from == Place::presentation) {
        // Unlinked before the focus is restored, so that the presenter no longer counts this one
        // as presented.
        if (presenting)
            presenting->d->presented = nullptr;
        // Parked on the sheet, or Qt would hand the focus to whichever control comes next.
        root()->setFocus();
        Cover::remove(presentation);
        restoreFocus();
    }
}

// Posted, because the call may come from an event of the very cover that is about to go. Code may
// have closed the container by then, so the place is checked only when the posted call runs. The
// flag lets two quick presses report one dismissal.
void ViewControllerPrivate::dismissByUser()
{
    postToMain(q, [this] {
        const bool isDismissedByCode = place == Place::gone || (place == Place::hostLayout && !q->isVisible());
        if (isDismissedByCode || std::exchange(isUserDismissalReported, true))
            return;
        // Collected before closing, and called after it, so a handler finds the presentation ended
        // and may present anew. A container in a host's layout is not closed here; only its
        // handlers run.
        const auto listeners = listenersOf(q);
        if (place != Place::hostLayout)
            close();
        for (const auto& listener : listeners) {
            if (listener)
                callHandler(listener->d->onUserDismiss);
        }
    });
}

} // namespace quorvex::kit
