#include "Platform/Kit/KitFixture.h"
#include "UIComponents/PhoneMask/MaskedField.h"
#include "UIComponents/PhoneMask/PhoneMaskInputStrategy.h"

namespace quorvex::test {
namespace {

constexpr auto maskOf = &PhoneMaskInputStrategy::Factory::phoneMaskerForRegionCode;

TEST(PhoneMask, AppliesEdits)
{
    // In `before`, square brackets mark the range that is replaced; in `after`, a bar marks the caret.
    const struct {
        QString code, before, input, after;
    } cases[] = {
        {"+7", "[]", "+7 916 123-45-67", "+7 (916) 123 45 67|"},
        {"7", "[]", "", "+7|"},
        {"7", "+7[]", "9", "+7 (9|)"},
        {"7", "[]+7 (16)", "9", "+7 (9|16)"},
        {"7", "+7 (916) 123[]", "4", "+7 (916) 123 4|"},
        {"7", "+7 (9[]) ", "16 1a2", "+7 (916) 12|"},
        {"7", "+7 (916) 123 45 67[]", "8", "+7 (916) 123 45 67|"},
        {"7", "+7 (916) 1[]2", "x", "+7 (916) 1|2"},
        {"7", "+7[ ](916)", "", "+7 (|916)"},
        {"7", "+[7] (916)", "", "+7 (|916)"},
        {"7", "+7 [(]916)", "", "+7 (|916)"},
        {"7", "+7 (916[)] 1", "", "+7 (91|1)"},
        {"7", "+7 (9[)]", "", "+7|"},
        {"7", "+7 (916) [1]", "", "+7 (916|)"},
        {"7", "[+7 (9]16) 123 45 67", "", "+7 (|161) 234 56 7"},
        {"7", "+7 (916) [123] 45", "", "+7 (916) |45"},
        {"7", "+7 (91[6) 123]", "", "+7 (91)|"},
        {"7", "+7 (916) [123]", "", "+7 (916|)"},
        {"373", "+[37]3 (12) 3", "", "+373 (|12) 3"},
        {"373", "[]", "1234567890", "+373 (12) 345678|"},
        {"+375", "[]", "1234567890", "+375 (12) 345 67 89|"},
        {"380", "[]", "1234567890", "+380 (12) 345 67 89|"},
        {"90", "[]", "12345678901", "+90 (123) 456 78 90|"},
        {"+4 4", "[]", "123456789012345", "+44 (123) 456 78 90 1234|"},
    };
    for (const auto& edit : cases) {
        SCOPED_TRACE((edit.before + " <- " + edit.input).toStdString());
        const TextRange range{edit.before.indexOf('['), edit.before.indexOf(']') - 1};
        auto result = maskOf(edit.code)->process(edit.input, range, QString(edit.before).remove('[').remove(']'));
        ASSERT_TRUE(result);
        EXPECT_EQ(result->processed.insert(result->selectionUpdate.lower, '|'), edit.after);
    }
    EXPECT_FALSE(maskOf("7")->process("1", {2, 3}, "+7"));
}

class MaskedFieldTest : public KitTest {
protected:
    MaskedFieldTest()
    {
        field->onValueChange([this](const QString& changed) { value = changed; });
        field->show();
        screen->setFocusedControl(field);
    }

    [[nodiscard]] QString shown() const { return field->text().insert(field->textView()->cursorPosition(), '|'); }

    MaskedField* field = screen->contentView()->add<MaskedField>("Phone");
    QString value;
};

TEST_F(MaskedFieldTest, MasksEveryKindOfEdit)
{
    field->setStrategy(maskOf("7"));
    user.type("91x61");
    EXPECT_EQ(shown(), "+7 (916) 1|");
    EXPECT_EQ(value, "9161");

    user.paste("23-45");
    EXPECT_EQ(shown(), "+7 (916) 123 45|");

    field->textView()->setCursorPosition(7);
    user.pressKey(Qt::Key_Delete);
    EXPECT_EQ(shown(), "+7 (916|) 234 5");
    user.pressKey(Qt::Key_Backspace);
    EXPECT_EQ(shown(), "+7 (91|2) 345");

    user.pressKey(Qt::Key_A, Qt::ControlModifier).pressKey(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(shown(), "+7|");
    EXPECT_EQ(value, "");

    user.pressKey(Qt::Key_Z, Qt::ControlModifier).pressKey(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(shown(), "+7 (916|) 234 5");
    EXPECT_EQ(value, "9162345");
    user.pressKey(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(value, "912345");
}

TEST_F(MaskedFieldTest, TakesADigitThatRepeatsTheStartOfTheSelection)
{
    field->setStrategy(maskOf("7"));
    field->setValue("916");
    field->textView()->setSelection(1, 4); // From the calling code to the first digit.
    user.type("7");
    EXPECT_EQ(shown(), "+7 (7|16)");
}

TEST_F(MaskedFieldTest, KeepsOnlyTheNationalDigitsWhenTheCountryChanges)
{
    field->setStrategy(maskOf("7"));
    field->setStrategy(maskOf("375"));
    EXPECT_EQ(shown(), "+375|");

    field->setValue("+375291");
    EXPECT_EQ(value, "");
    user.type("2");
    field->setStrategy(maskOf("7"));
    user.pressKey(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(shown(), "+7 (291) 2|");
    EXPECT_EQ(value, "2912");
}

} // namespace
} // namespace quorvex::test
