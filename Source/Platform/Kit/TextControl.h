#pragma once

#include "Platform/Kit/Button.h"
#include "Platform/Kit/Label.h"

#include <QBoxLayout>
#include <QLineEdit>

#include <functional>
#include <optional>

namespace quorvex::kit {

/// One edit by the user: `length` UTF-16 units of `existingText`, from `start`, give way to `replacement`.
struct TextEdit {
    QString existingText;
    int start = 0;
    int length = 0;
    QString replacement;
};

/// What a field shows after an edit.
struct EditedText {
    QString text;
    int caret = 0;
};

/// An underlined field, with a hint above it and the error below.
class TextControl : public QWidget {
public:
    /// `hint` is both the top hint and the placeholder.
    explicit TextControl(const QString& hint = {});

    /// Shown in capitals; while the placeholder says the same, only once there is text.
    void setTopHint(const QString& hint);
    void setPlaceholder(const QString& placeholder);
    /// Enters the error state with that text under the field, or leaves it.
    void setError(const std::optional<QString>& error);

    /// Calls no handler.
    void setText(const QString& text);
    [[nodiscard]] QString text() const { return m_field->text(); }

    /// Hides the text.
    void setSecured(bool isSecured);
    [[nodiscard]] bool isSecured() const { return m_field->echoMode() == QLineEdit::Password; }
    /// Hides the text, and adds the eye with which the user shows and hides it; `onPress` follows each change.
    void addRevealButton(std::function<void()> onPress = {});
    /// Puts a widget before the text, and takes it over.
    void addLeftAccessory(QWidget* accessory);

    /// Called after each edit by the user, at once: it must not destroy the control.
    void onChange(std::function<void(const QString&)> handler) { m_onChange = std::move(handler); }
    /// Decides what comes of each edit (typing, paste, cut, undo, the clear button); no result refuses the edit.
    /// Called at once, before `onChange`: it must not destroy the control.
    void setEditRewriter(std::function<std::optional<EditedText>(const TextEdit&)> rewriter)
    {
        m_rewriter = std::move(rewriter);
    }

    /// The field itself, for its identifier, input method hints, caret and read-only state.
    [[nodiscard]] QLineEdit* textView() const { return m_field; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void didEdit();
    void refresh();

    Label* m_topHint;
    QHBoxLayout* m_row;
    QLineEdit* m_field;
    IconButton* m_clear;
    IconButton* m_reveal;
    Label* m_error;
    QString m_textBeforeEdit;
    int m_selectionStartBeforeEdit = -1;
    std::function<void(const QString&)> m_onChange;
    std::function<std::optional<EditedText>(const TextEdit&)> m_rewriter;
};

} // namespace quorvex::kit
