/*
 * Checks how sheets, navigation, alerts and busy screens answer the user's keys and clicks, and
 * which handlers hear of it. The handlers note into one list, so a comparison covers what was
 * reported, what was not, and the order. Pointers that become null show when a controller has been
 * destroyed. The last test lets handlers delete the window during their own call.
 */
#include "Platform/Kit/KitFixture.h"

namespace quorvex::test {

using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(KitTest, GoesBackUntilOnlyTheCloseButtonIsLeft)
{
    screen->addCloseButtonIfNeeded(note("close"));
    navigation->setActionBeforePopping(note("pop"));
    for (const char* title : {"Second", "Dropped", "Third"})
        navigation->pushViewController(std::make_unique<BlankScreen>(title));
    // First has index 0, so 2 is Dropped, which lies between Second and Third. The pointer has to
    // be null at the end: removal also destroys the controller.
    const QPointer dropped = navigation->viewControllers().at(2);
    navigation->removeViewController(dropped);

    user.sees("Third").goBack().sees("Second").pressKey(Qt::Key_Left, Qt::AltModifier).sees("First");
    // First is alone now, so this third attempt to go back pops nothing: two "pop" events, then
    // the close button's own.
    user.pressKey(Qt::Key_Left, Qt::AltModifier).pressClose().sees("First");
    EXPECT_THAT(events, ElementsAre("pop", "pop", "close"));
    EXPECT_FALSE(dropped);
}

TEST_F(KitTest, OnlyTheUsersDismissalsAreReported)
{
    screen->onUserDismiss(note("screen dismissed"));
    navigation->onUserDismiss(note("flow dismissed"));
    screen->present(screenNotingDismissal("Lower"));
    screen->present(screenNotingDismissal("Upper"), kit::PresentationStyle::bottomSheet);
    // Escape takes away the upper sheet alone, and only that one reports it.
    user.sees("Upper").doesNotSee("Lower").pressEscape().sees("Lower");
    EXPECT_THAT(takeEvents(), ElementsAre("Upper dismissed"));

    // Closed by code, Lower runs the given completion but not its dismissal handler. The second
    // call finds nothing presented and still has to run its completion.
    screen->dismissPresented(note("closed"));
    screen->dismissPresented(note("nothing to close"));
    user.sees("First");
    EXPECT_THAT(takeEvents(), ElementsAre("closed", "nothing to close"));

    screen->present(screenNotingDismissal("Above"));
    user.sees("Above").closeWindow().waitUntil([&] { return !navigation; });
    // Closing the window ends the flow beneath Above as well. The screen is told before its
    // navigation, and Above reports nothing.
    EXPECT_THAT(events, ElementsAre("screen dismissed", "flow dismissed"));
}

TEST_F(KitTest, AControllerInTheHostsLayoutReportsEscapeOnceAndStays)
{
    // Ends the fixture's own sheet, so the embedded controller is the one to get the keys.
    screen->dismiss();
    // Owns the released controller, which becomes its child through the layout and is deleted with
    // it.
    QWidget host;
    (new QVBoxLayout(&host))->addWidget(screenNotingDismissal("Embedded").release());
    host.show();
    user.sees("Embedded").pressEscape().pressEscape().sees("Embedded");
    EXPECT_THAT(events, ElementsAre("Embedded dismissed"));
}

TEST_F(KitTest, AnAlertKeepsTheKeyboardAndSaysWhatEscapeMeans)
{
    auto* field = screen->contentView()->add<kit::TextControl>("Name");
    screen->footerView()->add<kit::Button>("Submit")->onPress(note("submit"));
    user.typeInto("Name", "a");

    screen->presentAlert({.title = "Sure?", .actions = {{"No", note("no")}, {"Yes", note("yes")}}});
    // No action is marked for Escape, so it answers nothing. Enter must not get through to the
    // field beneath either, where it would submit.
    user.sees("Sure?").pressEnter().pressEscape().doesNotSee("Sure?");
    EXPECT_THAT(events, IsEmpty());

    screen->presentAlert({.title = "Sure?", .actions = {{"No", note("no")}, {"Yes", note("yes")}}});
    // Three Tabs over two buttons go to No, Yes and back to No, so the focus stays within the
    // alert and Enter answers no.
    user.pressKey(Qt::Key_Tab).pressKey(Qt::Key_Tab).pressKey(Qt::Key_Tab).pressEnter();
    screen->presentAlert({.actions = {{.title = "Again", .handler = note("again"), .isEscape = true}}});
    // This time Escape stands for the marked action. The keyboard then returns to the field, where
    // b makes "ab" and Enter submits.
    user.pressEscape().type("b").pressEnter();
    EXPECT_THAT(events, ElementsAre("no", "again", "submit"));
    EXPECT_EQ(field->text(), "ab");
}

TEST_F(KitTest, ABusyScreenCanOnlyBeClosed)
{
    auto* field = screen->contentView()->add<kit::TextControl>("Name");
    auto* other = screen->footerView()->add<kit::Button>("Other", kit::ButtonStyle::secondary);
    auto* submit = screen->footerView()->add<kit::Button>("Submit");
    screen->addCloseButtonIfNeeded(note("close"));
    other->onPress(note("other"));
    submit->onPress([&] {
        events << "submit";
        screen->showActivity();
    });
    user.typeInto("Name", "ab");
    // The first click shows the activity; the second on Submit and the one on Other have to be
    // ignored.
    for (kit::Button* button : {submit, submit, other})
        button->click();

    // Backspace must leave "ab" alone while the screen is busy, and the c typed afterwards,
    // without a new click, shows that the field has the focus again.
    user.seesActivity().pressEnter().pressKey(Qt::Key_Backspace).pressClose();
    EXPECT_FALSE(user.canPress("Other"));
    screen->hideActivity();
    user.type("c");
    EXPECT_EQ(field->text(), "abc");
    EXPECT_THAT(events, ElementsAre("submit", "close"));
}

TEST_F(KitTest, AnyHandlerMayDestroyTheWholeSheet)
{
    // Accepts any arguments, so it fits each kind of handler below. It deletes the window while
    // the control that called it is still on the call stack, so the kit must not touch that
    // control once the handler returns.
    const auto destroy = [&](auto&&...) { delete navigation->window(); };
    const std::vector<std::function<void()>> actions{
        [&] {
            screen->footerView()->add<kit::Button>("Go")->onPress(destroy);
            user.press("Go");
        },
        [&] {
            // No length is set here, so the four digits typed below have to fill the default one.
            screen->contentView()->add<kit::FixedLengthCodeControl>()->onCode(destroy);
            user.typeInto("Код", "1234");
        },
        [&] {
            screen->contentView()->add<kit::SwitchItemView>("On")->onToggle(destroy);
            user.toggle("On");
        },
        [&] {
            screen->contentView()->add<kit::ListView>()->setRows({{.title = "Row", .onPress = destroy}});
            user.choose("Row");
        },
        [&] {
            screen->contentView()->add<kit::RichText>("<a href='a'>One</a>, <a href='b'>Two</a>")->onLinkPress(destroy);
            user.followLink("Two");
        },
        [&] {
            screen->showPlaceholder({.buttonTitle = "Retry", .onPress = destroy});
            user.pressEnter();
        },
        [&] {
            screen->presentAlert({.actions = {{"OK", destroy}}});
            user.press("OK");
        },
        [&] {
            screen->onUserDismiss(destroy);
            user.pressEscape();
        },
        [&] {
            navigation->pushViewController(std::make_unique<BlankScreen>("Second"));
            navigation->setActionBeforePopping(destroy);
            user.goBack();
        },
    };
    for (const auto& act : actions) {
        // The first action uses the sheet that the constructor opened; each later one finds it
        // destroyed and needs a new one.
        if (!navigation)
            open();
        act();
        // Stops at the first sheet that survives, which the next action would otherwise reuse. The
        // distance from the start of the vector gives the action's index.
        ASSERT_FALSE(navigation) << "Action " << &act - actions.data();
    }
}

} // namespace quorvex::test
