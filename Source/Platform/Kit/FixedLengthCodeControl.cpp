/*
 * Lets `QLineEdit` take the input and paints the digits in cells itself. A user's edit goes to
 * `didEdit`, which reduces the text to digits and compares it with `m_code`, the last accepted
 * code, to decide whether the handlers are called. Painting reads `m_code` too. `setText` emits no
 * `textEdited`, so neither the clean-up nor `clearCode` comes back to `didEdit`.
 */
#include "Platform/Kit/FixedLengthCodeControl.h"

#include "Platform/Kit/Text.h"
#include "Platform/Kit/UserAction.h"
#include "Platform/System/Localized.h"

#include <QKeyEvent>
#include <QPainter>

namespace quorvex::kit {
namespace {

constexpr Localized codeName{"Kit.CodeControl.name", "Код"};

constexpr QSize cellSize{52, 64};

} // namespace

FixedLengthCodeControl::FixedLengthCodeControl()
{
    setFixedHeight(cellSize.height());
    setAccessibleName(codeName);
    setInputMethodHints(Qt::ImhDigitsOnly | Qt::ImhSensitiveData);
    connect(this, &QLineEdit::textEdited, this, &FixedLengthCodeControl::didEdit);
    // The caret always stands in the first empty cell.
    connect(this, &QLineEdit::cursorPositionChanged, this, [this] {
        // A selection is left alone, or it would be lost as soon as it was made.
        if (!hasSelectedText())
            end(false);
    });
}

void FixedLengthCodeControl::setLength(int length)
{
    m_length = std::max(1, length);
    clearCode();
}

void FixedLengthCodeControl::clearCode()
{
    m_code.clear();
    setText({});
    update();
}

void FixedLengthCodeControl::setHasError(bool hasError)
{
    m_hasError = hasError;
    update();
}

void FixedLengthCodeControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The last cell has no gap after it, so one gap is added to the width before it is shared out.
    // `m_length` is at least 1, which keeps the division valid.
    const int step = std::min(cellSize.width() + Space::single, (width() + Space::single) / m_length);
    const int left = (width() + Space::single - step * m_length) / 2;
    // A full code keeps its last cell marked: with 4 digits in 4 cells, the index is 3.
    const int active = hasFocus() ? std::min(static_cast<int>(m_code.size()), m_length - 1) : -1;
    for (int i = 0; i < m_length; ++i) {
        const QRect cell(left + i * step, 0, step - Space::single, height());
        fillRounded(painter, cell, controlRadius, color(m_hasError ? Color::fadeAlert : Color::fill, this));
        if (i == active)
            strokeRounded(painter, cell, controlRadius, color(m_hasError ? Color::alert : Color::tint, this));
        drawLine(painter, cell, m_code.mid(i, 1), TextStyle::title1, color(Color::primary, this), Qt::AlignHCenter);
    }
}

void FixedLengthCodeControl::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Left)
        event->ignore();
    else
        QLineEdit::keyPressEvent(event);
}

void FixedLengthCodeControl::didEdit()
{
    QString digits = text();
    digits.removeIf([](QChar character) { return character < u'0' || character > u'9'; });
    // A whole code that is pasted replaces what was there.
    if (digits.startsWith(m_code) && digits.size() - m_code.size() >= m_length)
        digits.remove(0, m_code.size());
    // With 4 cells holding `12`, pasting `3456` gives `123456`, and the step above leaves `3456`.
    // A fifth digit typed after `1234` adds only one, so it is cut off here.
    digits.truncate(m_length);
    setText(digits);
    // An edit that leaves the digits as they were, such as a typed letter, calls no handler and
    // keeps the error mark.
    if (std::exchange(m_code, digits) == digits)
        return;

    setHasError(false);
    if (digits.size() == m_length)
        reportUserAction(this, [this, digits] { callHandler(m_onCode, digits); });
    callHandler(m_onChange, digits);
}

} // namespace quorvex::kit
