/*
 * Feeds and places the children of the bar above a navigation stack. The children are made once;
 * refresh() copies title, right button and activity from the top screen's ViewControllerPrivate,
 * decides what is visible, and ends in arrange(), which sets the positions by hand.
 * NavigationController calls refresh() from showTop(), so each change of its stack arrives here.
 * The press handlers look up the top screen only when pressed, so they need no renewal when
 * another screen comes to the top.
 */
#include "Platform/Kit/NavigationBar.h"

#include "Platform/Kit/Button.h"
#include "Platform/Kit/Label.h"
#include "Platform/Kit/UserAction.h"
#include "Platform/Kit/ViewControllerPrivate.h"
#include "Platform/System/Localized.h"

#include <Quorvex/Ui/NavigationController.h>

#include <QLayout>

namespace quorvex::kit {
namespace {

constexpr Localized backTitle{"Kit.NavigationBar.back", "Назад"};
constexpr Localized closeTitle{"Kit.NavigationBar.close", "Закрыть"};

constexpr int barHeight = 56;
constexpr int barInset = 12;

} // namespace

// The controller makes its bar in its own initialiser list, before it has a layout or a screen, so
// nothing here may ask it for either.
NavigationBar::NavigationBar(NavigationController* navigation)
    : QWidget(navigation)
    , m_navigation(navigation)
    , m_back(new IconButton(image("back"), backTitle))
    , m_close(new IconButton(image("close"), closeTitle))
    , m_title((new Label({}, TextStyle::headline))->centered())
    , m_rightIcon(new IconButton({}, {}, Color::tint))
    , m_rightText(new Button({}, ButtonStyle::link))
{
    setFixedHeight(barHeight);
    // The children were made without a parent; from here on the bar owns and deletes them.
    for (QWidget* child : QWidgetList{m_back, m_close, m_title, m_rightIcon, m_rightText})
        child->setParent(this);
    m_back->setObjectName("navigationBar.back");
    m_close->setObjectName("navigationBar.close");
    m_title->setWordWrap(false);

    m_back->onPress([this] { m_navigation->popViewController(); });
    m_close->onPress([this] {
        if (const ViewController* top = m_navigation->topViewController())
            callHandler(ViewControllerPrivate::of(top).onClose);
    });
    const auto pressRight = [this] {
        const ViewController* top = m_navigation->topViewController();
        if (const auto button = top ? ViewControllerPrivate::of(top).rightButton : std::nullopt)
            callHandler(button->onPress);
    };
    m_rightIcon->onPress(pressRight);
    m_rightText->onPress(pressRight);
}

// Relies on the controller adding its bar to the layout before anything else. The cast is
// unchecked, so a different first item would break each caller.
NavigationBar* NavigationBar::of(const NavigationController* navigation)
{
    return static_cast<NavigationBar*>(navigation->layout()->itemAt(0)->widget());
}

void NavigationBar::refresh()
{
    const ViewController* top = m_navigation->topViewController();
    if (!top)
        return;
    const ViewControllerPrivate& item = ViewControllerPrivate::of(top);
    // A screen without a right button gets an empty one, whose empty image name and title hide
    // both right buttons below.
    const BarButton right = item.rightButton.value_or(BarButton{});
    const bool canGoBack = m_navigation->viewControllers().size() > 1;

    m_title->setText(item.title);
    m_back->setVisible(canGoBack);
    // Back and close share one place in arrange(), so at most one may show: close appears only on
    // the root screen, and only if that has a handler. It also stays enabled during an activity.
    m_close->setVisible(!canGoBack && item.onClose);
    m_rightIcon->setVisible(!right.imageName.isEmpty());
    m_rightIcon->setImage(image(right.imageName), right.title);
    m_rightText->setVisible(right.imageName.isEmpty() && !right.title.isEmpty());
    m_rightText->setTitle(right.title);
    for (QWidget* button : QWidgetList{m_back, m_rightIcon, m_rightText})
        button->setEnabled(!item.activity);
    // Texts and visibility may have changed without a resize, so nothing else would move the
    // children.
    arrange();
}

void NavigationBar::pressBack()
{
    m_back->click();
}

void NavigationBar::resizeEvent(QResizeEvent*)
{
    arrange();
}

// Example for a bar 360 wide with buttons of 40: the room for the title starts at 52. With a right
// text button 120 wide, which starts at 228, a title of 100 would be centred at 130 but moves to
// 128. A title of 180 is cut to 176 and starts at 52.
void NavigationBar::arrange()
{
    const int side = m_back->width();
    const int top = (barHeight - side) / 2;
    const int textButtonWidth =
        std::min(width() * 2 / 3, textWidth(m_rightText->title(), TextStyle::bodySemibold) + Space::triple);
    m_back->move(barInset, top);
    m_close->move(barInset, top);
    m_rightIcon->move(width() - barInset - side, top);
    m_rightText->setGeometry(width() - barInset - textButtonWidth, top, textButtonWidth, side);

    // The title is centred on the bar, and gives way to a wide button only when it must.
    const int left = barInset + side;
    // Asks isHidden(), since isVisible() is also false while the bar itself is not yet on screen.
    // Without a text button the room of an icon is kept free on the right, shown or not, which
    // keeps the title symmetric.
    const int right = m_rightText->isHidden() ? width() - left : m_rightText->x();
    const int titleWidth = std::min(right - left, textWidth(m_title->text(), TextStyle::headline));
    m_title->setGeometry(std::min((width() - titleWidth) / 2, right - titleWidth), 0, titleWidth, barHeight);
}

} // namespace quorvex::kit
