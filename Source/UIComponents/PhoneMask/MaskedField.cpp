/*
 * Lets a strategy decide the text and caret after each edit, and derives the bare value from the
 * shown text whenever it is asked for, so that the two can't disagree. With a strategy set, undo
 * and redo are taken from the key events and served from two stacks kept here. A new value or
 * strategy empties both.
 */
#include "UIComponents/PhoneMask/MaskedField.h"

#include "Platform/Kit/UserAction.h"

#include <QKeyEvent>

namespace quorvex {

MaskedField::MaskedField(const QString& hint)
    : TextControl(hint)
{
    onChange([this](const QString&) { reportValue(); });
}

void MaskedField::setStrategy(std::shared_ptr<const StringInputProcessingStrategy> strategy)
{
    // Read before the strategy is replaced, since the old one laid out the shown text and must
    // clean it.
    const QString kept = value();
    m_strategy = std::move(strategy);
    // `rewrite` uses the strategy unchecked, so it must not stay installed without one.
    setEditRewriter(nullptr);
    if (m_strategy)
        setEditRewriter([this](const kit::TextEdit& edit) { return rewrite(edit); });
    setValue(kept);
    reportValue();
}

void MaskedField::setValue(const QString& value)
{
    setText(m_strategy ? m_strategy->process(value, {}, {}).value_or(InputProcessingResult{}).processed : value);
    textView()->end(false);
    m_undoHistory.clear();
    m_redoHistory.clear();
}

QString MaskedField::value() const
{
    return m_strategy ? m_strategy->clean(text()) : text();
}

bool MaskedField::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && m_strategy && !textView()->isReadOnly()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Undo)) {
            restore(m_undoHistory, m_redoHistory);
            return true;
        }
        if (key->matches(QKeySequence::Redo)) {
            restore(m_redoHistory, m_undoHistory);
            return true;
        }
        if (key->matches(QKeySequence::Delete) && !textView()->hasSelectedText())
            skipSeparators();
    }
    return TextControl::eventFilter(watched, event);
}

std::optional<kit::EditedText> MaskedField::rewrite(const kit::TextEdit& edit)
{
    const int end = edit.start + edit.length;
    const auto result = m_strategy->process(edit.replacement, {edit.start, end}, edit.existingText);
    if (!result)
        return std::nullopt;
    // An edit that leaves the text as it was adds no step and keeps what can be redone.
    if (result->processed != edit.existingText) {
        // Undo puts the caret where the replaced range ended: 5 for two characters replaced at 3.
        m_undoHistory.push_back({edit.existingText, end});
        m_redoHistory.clear();
    }
    return kit::EditedText{result->processed, static_cast<int>(result->selectionUpdate.lower)};
}

void MaskedField::restore(History& from, History& to)
{
    if (from.empty())
        return;
    // Saved before `setText` replaces it, so that the opposite key can bring it back.
    to.push_back({text(), textView()->cursorPosition()});
    setText(from.back().text);
    textView()->setCursorPosition(from.back().caret);
    from.pop_back();
    reportValue();
}

/// A strategy takes the deletion of a separator for Backspace, whereas Delete means the character after it.
void MaskedField::skipSeparators()
{
    const QString shown = text();
    int caret = textView()->cursorPosition();
    // A character that cleans to nothing is a separator: if "-" is one, a caret at 2 in "12-34"
    // moves to 3, and Delete then takes the "3".
    while (caret < shown.size() && m_strategy->clean(shown.mid(caret, 1)).isEmpty())
        ++caret;
    textView()->setCursorPosition(caret);
}

void MaskedField::reportValue()
{
    kit::callHandler(m_onValueChange, value());
}

} // namespace quorvex
