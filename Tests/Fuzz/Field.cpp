/*
 * Replays fuzzer input as user actions on a phone field and checks after each one that the shown
 * text, the value and the reported value agree. field() splits the input into lines and perform()
 * turns each into one action. Expected texts come from layOut(), which runs the current mask over
 * bare digits, so the field's incremental edits are held against a layout made from nothing.
 */
#include "Fuzz/Targets.h"
#include "UIComponents/PhoneMask/MaskedField.h"
#include "UIComponents/PhoneMask/PhoneMaskInputStrategy.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace quorvex::fuzz {
namespace {

constexpr std::array callingCodes{"7", "373", "375", "380", "90", "1"};
constexpr std::array editingKeys{QKeyCombination(Qt::Key_Backspace),
                                 QKeyCombination(Qt::Key_Delete),
                                 Qt::CTRL | Qt::Key_Backspace,
                                 Qt::CTRL | Qt::Key_Delete,
                                 Qt::CTRL | Qt::Key_Z,
                                 Qt::CTRL | Qt::SHIFT | Qt::Key_Z,
                                 Qt::CTRL | Qt::Key_A,
                                 Qt::SHIFT | Qt::Key_Left};

/// A phone field that checks each edit made in it.
class CheckedField {
public:
    CheckedField()
    {
        // Registered before the first setCountry(), so that m_reported follows the field from the
        // start; perform() compares it with the field's own value.
        m_field.onValueChange([this](const QString& value) { m_reported = value; });
        setCountry(callingCodes.front());
    }

    void perform(char action, const QByteArray& argument)
    {
        // Maps a byte to a position from 0 to the text's length inclusive: with 2 characters shown
        // the divisor is 3, so byte 7 gives 1. The added one also keeps the divisor above zero for
        // an empty text.
        const auto position = [&](int i) {
            return static_cast<int>(static_cast<unsigned char>(argument[i]) % (m_field.text().size() + 1));
        };
        // field() drops lines of fewer than two bytes, so argument[0] exists. An "s" with a single
        // byte after it falls through to the paste. In a selection the second position may lie
        // before the first, and the negative length then selects to the left.
        if (action == 'c')
            setCountry(pick(callingCodes, argument[0]));
        else if (action == 'k')
            press(pick(editingKeys, argument[0]));
        else if (action == 's' && argument.size() > 1)
            m_line.setSelection(position(0), position(1) - position(0));
        else if (action == 't')
            type(pick(std::string_view("0123456789"), argument[0]));
        else
            m_line.insert(QString::fromUtf8(argument));
        require(m_field.text() == layOut(m_field.value()), "the value lays out as shown");
        require(m_field.value() == m_reported, "the screen knows the value");
    }

private:
    [[nodiscard]] QString layOut(const QString& digits) const
    {
        return m_mask->process(digits, {}, {}).value().processed;
    }

    [[nodiscard]] qsizetype digitsBefore(int position) const
    {
        // Positions within the layout of an empty value count as no digits, so that the calling
        // code is not taken for part of the value.
        return position <= layOut({}).size() ? 0 : m_mask->clean(m_field.text().first(position)).size();
    }

    void setCountry(const char* callingCode)
    {
        // Read before the strategy changes, because the expected text is the old value laid out by
        // the new mask.
        const QString digits = m_field.value();
        m_mask = PhoneMaskInputStrategy::Factory::phoneMaskerForRegionCode(callingCode);
        m_field.setStrategy(m_mask);
        require(m_field.text() == layOut(digits), "another country keeps the digits that fit");
    }

    void press(QKeyCombination key, const QString& text = {})
    {
        QKeyEvent event(QEvent::KeyPress, key.key(), key.keyboardModifiers(), text);
        QCoreApplication::sendEvent(&m_line, &event);
    }

    void type(char digit)
    {
        // The selection and caret are read before the key press, which changes both. Without a
        // selection start equals end and the digit is inserted; with "912" and its middle digit
        // selected, typing 5 expects "952".
        const bool isSelected = m_line.hasSelectedText();
        const qsizetype start = digitsBefore(isSelected ? m_line.selectionStart() : m_line.cursorPosition());
        const qsizetype end = isSelected ? digitsBefore(m_line.selectionEnd()) : start;
        const QString expected = layOut(m_field.value().replace(start, end - start, QChar(digit)));
        // Qt's key codes for 0 to 9 equal the ASCII codes of the digits, so the cast is enough.
        press(static_cast<Qt::Key>(digit), QChar(digit));
        require(m_field.text() == expected, "a typed digit takes the place of the selection");
        // The minimum covers a digit for which the mask has no room: the value does not grow, and
        // the caret stays after its last digit.
        require(digitsBefore(m_line.cursorPosition()) == std::min(start + 1, m_field.value().size()),
                "the caret follows a typed digit");
    }

    std::shared_ptr<const PhoneMaskInputStrategy> m_mask;
    QString m_reported;
    MaskedField m_field;
    // Must stay below m_field, since members are initialised in the order of declaration and this
    // one binds to the field's line edit.
    QLineEdit& m_line = *m_field.textView();
};

} // namespace

/// A line for each thing that the user does: "c" changes the country, "k" presses a key, "s" selects, "t" types a
/// digit, and any other letter pastes. The rest of the line says which, or what.
void field(const QByteArray& input)
{
    CheckedField checked;
    for (const QByteArray& line : input.split('\n')) {
        if (line.size() > 1)
            checked.perform(line[0], line.mid(1));
    }
}

} // namespace quorvex::fuzz
