#pragma once

#include "Platform/Kit/Cover.h"

#include <Quorvex/Ui/ViewController.h>

namespace quorvex::kit {

/// What the kit's own files know of a controller.
struct ViewControllerPrivate {
    /// Where a controller is shown.
    enum class Place { hostLayout, window, stack, presentation, gone };

    static ViewControllerPrivate& of(const ViewController* controller) { return *controller->d; }

    /// The controller that is presented or dismissed for this one: its navigation controller, or itself.
    [[nodiscard]] ViewController* container() const;
    /// The controller that fills the sheet.
    [[nodiscard]] ViewController* root() const;
    /// The last of the chain of presentations that begins at this controller's container.
    [[nodiscard]] ViewController* frontContainer() const;

    void loadIfNeeded();
    void navigationItemDidChange() const;
    /// Takes this container and all above it off the screen.
    void close();
    /// Closes this container for the user and tells the handlers, from the event loop.
    void dismissByUser();

    /// Gives the keyboard to the screen in front.
    void restoreFocus() const;
    void focusDidMove(QWidget* widget);

    ViewController* const q;
    Place place = Place::hostLayout;
    PresentationStyle style = PresentationStyle::fullSheet;
    bool isLoading = false;
    bool isLoaded = false;
    bool hasAppeared = false;
    bool isUserDismissalReported = false;

    QString title;
    std::optional<BarButton> rightButton;
    std::function<void()> onClose;
    std::function<void()> onUserDismiss;

    QPointer<ViewController> presenting;
    QPointer<ViewController> presented;
    QPointer<Cover> presentation; ///< The cover that shows this controller.
    QPointer<Cover> activity;
    QPointer<QWidget> toast;
    QPointer<QWidget> footer;
    QPointer<QWidget> focusedControl;
    QMetaObject::Connection focusWatch;
};

} // namespace quorvex::kit
