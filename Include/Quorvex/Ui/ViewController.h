#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace quorvex::kit {

class NavigationController;
struct ViewControllerPrivate;

/// How a presented controller covers the sheet.
enum class PresentationStyle {
    fullSheet,   ///< Covers all of it.
    bottomSheet, ///< A card at the foot, as high as its content, over a dimmed backdrop.
    alert,       ///< A card in the middle, over a dimmed backdrop.
};

/// A button at the right of the navigation bar.
struct BarButton {
    QString title;     ///< With an image, it is only read out.
    QString imageName; ///< One of the library's images, or empty.
    std::function<void()> onPress;
};

/// A screen, or a container of screens. Show it with `presentSheet`, or release it into a layout of your own.
///
/// Main thread only. Handlers and completions are called from the event loop, and may destroy any controller.
/// A controller that is popped or dismissed is hidden at once and deleted later: refer to it with a `QPointer`.
class ViewController : public QWidget {
    Q_OBJECT

public:
    ViewController();
    ~ViewController() override;

    /// Covers the sheet with `controller`, above whatever is presented already. No window is opened.
    void present(std::unique_ptr<ViewController> controller, std::function<void()> completion = {});
    void present(std::unique_ptr<ViewController> controller, PresentationStyle style,
                 std::function<void()> completion = {});

    /// Closes this controller, or the navigation controller that holds it, with all that is presented above. The
    /// window of `presentSheet` closes; a controller in your own layout is only hidden, and stays yours.
    void dismiss(std::function<void()> completion = {});

    /// Closes what is presented above this controller, if anything; `completion` is called either way.
    void dismissPresented(std::function<void()> completion = {});

    /// Called once when the user, and never when code, closes this controller or the navigation controller that holds
    /// it: with Esc, a click on the backdrop, or by closing the window. It is off the screen by then, unless it lies
    /// in your own layout. A stack's screens are told first, from the top, and then their navigation controller.
    /// Closing the window tells only the window's own controller, and not those presented above it.
    void onUserDismiss(std::function<void()> handler);

    /// Whether it has been taken off the screen for good, by the user or by code, and only awaits its deletion.
    [[nodiscard]] bool isDismissed() const;
    /// What is presented right above this controller or its navigation controller, or null.
    [[nodiscard]] ViewController* presentedViewController() const;
    /// The screen at the very front of the sheet that this controller is part of. Never null.
    [[nodiscard]] ViewController* topmostViewController();
    /// The navigation controller on whose stack this one lies, or null.
    [[nodiscard]] NavigationController* navigationController() const;

    /// The title on the navigation bar.
    virtual void setTitle(const QString& title);
    [[nodiscard]] QString title() const;
    void setRightBarButton(std::optional<BarButton> button);
    /// Gives the screen a close button, which shows while there is no screen to go back to. The button dismisses
    /// nothing by itself. The first handler is kept, except that one added by the screen while it loads prevails.
    void addCloseButtonIfNeeded(std::function<void()> onPress);

    [[nodiscard]] QSize sizeHint() const override;

protected:
    /// Called once each, in this order, just before the first appearance. Like the next three hooks they run while
    /// Qt shows or hides the widget, and so must not call anything that may destroy it.
    virtual void loadView() {}
    virtual void viewDidLoad() {}
    /// Being covered by a presented controller is no disappearance.
    virtual void viewWillAppear() {}
    virtual void viewWillDisappear() {}
    virtual void viewDidDisappear() {}
    /// Called from the event loop; it may call anything.
    virtual void viewDidAppear() {}

    /// Gives `control` the keyboard: now, or as soon as the screen is in front and not busy.
    void setFocusedControl(QWidget* control);

    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    friend ViewControllerPrivate;
    const std::unique_ptr<ViewControllerPrivate> d;
};

/// Shows `controller` as a phone-shaped dialog, modal to the window of `over` (which may be null), and returns at once.
/// A single screen gets a navigation bar. The dialog owns the controller; close it with `dismiss()`.
QPointer<ViewController> presentSheet(std::unique_ptr<ViewController> controller, QWidget* over);

} // namespace quorvex::kit
