/*
 * Drives controls on the fixture's screen through the simulated user and compares what their
 * handlers added to events, in order, with the expected list. A test adds its controls first and
 * then chains the user's actions, which find a control by its label or text. What no handler
 * reports is read from the widgets: their text, palette or pixels.
 */
#include "Platform/Kit/KitFixture.h"
#include "Support/Ui/Appearance.h"

namespace quorvex::test {

TEST_F(KitTest, ACodeIsReportedOnceItsDigitsFillTheCells)
{
    auto* code = screen->contentView()->add<kit::FixedLengthCodeControl>();
    code->setLength(6);
    code->onCode([&](const QString& digits) { events << digits; });
    // After 9x9 the code is too short to report. The pasted text brings six digits, which replace
    // what was typed, as no 9 is left in the result. The 7 finds no free cell and reports nothing;
    // deleting the 6 and typing 0 completes the code again.
    user.typeInto("Код", "9x9").paste("Code: 123 456").type("7").pressKey(Qt::Key_Backspace).type("0");
    EXPECT_THAT(events, testing::ElementsAre("123456", "123450"));
    EXPECT_EQ(code->objectName(), "BlankScreen.ContentView.FixedLengthCodeControl.0");
}

TEST_F(KitTest, EveryEditPassesThroughTheRewriter)
{
    auto* field = screen->contentView()->add<kit::TextControl>("Name");
    field->setText("AA");
    field->setEditRewriter([&](kit::TextEdit edit) -> std::optional<kit::EditedText> {
        // Reads as start+length:replacement, so 1+0:bc inserts at 1 and 2+1: deletes one character
        // at 2.
        events << QString("%1+%2:%3").arg(edit.start).arg(edit.length).arg(edit.replacement);
        // An empty optional refuses the edit, and the field keeps AA.
        if (edit.replacement == "!")
            return {};
        // The second member places the caret behind the replacement. A at 0 gives AAA with the
        // caret at 1, bc gives ABCAA with it at 3, and Backspace takes the C, leaving ABAA.
        return {{edit.existingText.replace(edit.start, edit.length, edit.replacement.toUpper()),
                 edit.start + int(edit.replacement.size())}};
    });
    user.typeInto("Name", "!").pressKey(Qt::Key_Home).type("A").paste("bc").pressKey(Qt::Key_Backspace);
    user.sees("ABAA").press("Очистить");
    EXPECT_THAT(events, testing::ElementsAre("2+0:!", "0+0:A", "1+0:bc", "2+1:", "0+4:"));
}

TEST_F(KitTest, OutsideTextIsNeverInterpreted)
{
    screen->contentView()->add<kit::Label>("<b>label</b>");
    screen->footerView()->add<kit::Button>("A&B")->onPress(note("pressed"));
    const auto* rich = screen->contentView()->add<kit::RichText>("<img src='/etc/passwd'>1 &lt; 2 %1");
    screen->presentNotification({.message = "<i>toast</i>"});
    // Alt+B must not act as a shortcut made from the ampersand: the one "pressed" comes from the
    // press that follows.
    user.sees("<b>label</b>").sees("1 < 2 %1").sees("<i>toast</i>").pressKey(Qt::Key_B, Qt::AltModifier).press("A&B");
    EXPECT_THAT(events, testing::ElementsAre("pressed"));
    EXPECT_FALSE(rich->text().contains("passwd"));
}

TEST_F(KitTest, AToastMakesWayForTheNextAttempt)
{
    screen->footerView()->add<kit::Button>("Again")->onPress([this] {
        // Checked inside the handler, so the toast has to be gone when the action starts, not just
        // soon after.
        EXPECT_FALSE(screen->window()->findChild<QWidget*>("toast"));
        events << "again";
    });
    screen->presentNotification({.message = "It failed"});
    user.sees("It failed").press("Again");
    EXPECT_THAT(events, testing::ElementsAre("again"));
}

TEST_F(KitTest, OnlyRowsInViewAskForTheirImages)
{
    std::vector<kit::ListRow> rows;
    for (int i = 0; i < 1000; ++i)
        rows.push_back({.title = QString::number(i),
                        .iconText = "A",
                        .onPress = note("press " + QString::number(i)),
                        .onDisplay = note("display")});
    screen->contentView()->add<kit::ListView>()->setRows(rows);
    user.waitUntil([&] { return !events.isEmpty(); }).choose("700");
    user.pressKey(Qt::Key_Tab).pressKey(Qt::Key_End).pressEnter();
    // removeAll returns the number of display events and takes them out, which leaves only the
    // presses for the next check.
    EXPECT_LT(events.removeAll("display"), 50);
    EXPECT_THAT(events, testing::ElementsAre("press 700", "press 999"));
}

TEST_F(KitTest, FollowsThePaletteAtRunTime)
{
    const auto* field = screen->contentView()->add<kit::TextControl>("Name")->textView();
    const auto lightness = [&] { return screen->grab().toImage().pixelColor(1, 1).lightness(); };
    EXPECT_GT(lightness(), 200);
    // Made after the field, so the field has to follow the change instead of finding it at
    // creation.
    const DarkAppearance dark;
    user.sees("Name");
    EXPECT_LT(lightness(), 50);
    EXPECT_GT(field->palette().color(QPalette::Text).lightness(), 200);
}

} // namespace quorvex::test
