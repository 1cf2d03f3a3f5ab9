/*
 * Gives the kit tests a sheet with one blank screen, a simulated user to act on it, and a list in
 * which handlers note what happened. The pointers to the screen and its navigation become null
 * when those are destroyed, which lets a test notice the end of a sheet and call open() for
 * another.
 */
#pragma once

#include "Driver/User.h"
#include "Platform/Kit/Kit.h"
#include "Support/Waiting.h"
#include "UIComponents/TitledScrollViewController.h"

#include <gmock/gmock.h>

namespace quorvex::test {

/// A screen that a test fills by itself.
class BlankScreen final : public TitledScrollViewController {
public:
    using TitledScrollViewController::contentView;
    using TitledScrollViewController::footerView;
    using TitledScrollViewController::setFocusedControl;

    explicit BlankScreen(const QString& title) { setTitle(title); }
};

/// A sheet that shows one blank screen, "First".
class KitTest : public testing::Test {
protected:
    KitTest() { open(); }

    void open()
    {
        auto first = std::make_unique<BlankScreen>("First");
        // Taken before the move, which leaves the unique_ptr empty.
        screen = first.get();
        kit::presentSheet(std::move(first), nullptr);
        navigation = screen->navigationController();
    }

    std::function<void()> note(const QString& event)
    {
        // Captures the fixture, so the returned handler must not run after the test object is
        // gone.
        return [this, event] { events << event; };
    }

    std::unique_ptr<BlankScreen> screenNotingDismissal(const QString& title)
    {
        auto made = std::make_unique<BlankScreen>(title);
        made->onUserDismiss(note(title + " dismissed"));
        return made;
    }

    // Empties the list too, so that a later check sees only later events.
    QStringList takeEvents() { return std::exchange(events, {}); }

    driver::User user;
    QPointer<BlankScreen> screen;
    QPointer<kit::NavigationController> navigation;
    QStringList events;
};

} // namespace quorvex::test
