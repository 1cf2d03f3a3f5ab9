#pragma once

#include "Platform/Kit/TextControl.h"
#include "UIComponents/PhoneMask/StringInputProcessingStrategy.h"

#include <functional>
#include <memory>
#include <vector>

namespace quorvex {

/// A text control whose every edit goes through a strategy. Without one it is an ordinary field.
class MaskedField final : public kit::TextControl {
public:
    explicit MaskedField(const QString& hint = {});

    /// Keeps the bare value, lays it out anew with the caret at the end, and reports it.
    void setStrategy(std::shared_ptr<const StringInputProcessingStrategy> strategy);

    /// Shows `value` as if it were pasted into the empty field, and reports nothing.
    void setValue(const QString& value);
    /// The bare value: for a phone, its national digits.
    [[nodiscard]] QString value() const;

    /// Called with the bare value after each edit and change of strategy, at once: it must not destroy the control.
    void onValueChange(std::function<void(const QString&)> handler) { m_onValueChange = std::move(handler); }

private:
    using History = std::vector<kit::EditedText>;

    // These are how the mask is applied.
    using TextControl::onChange;
    using TextControl::setEditRewriter;
    using TextControl::setText;

    bool eventFilter(QObject* watched, QEvent* event) override;
    std::optional<kit::EditedText> rewrite(const kit::TextEdit& edit);
    void restore(History& from, History& to);
    void skipSeparators();
    void reportValue();

    std::shared_ptr<const StringInputProcessingStrategy> m_strategy;
    std::function<void(const QString&)> m_onValueChange;
    // The field forgets its own history whenever its text is rewritten.
    History m_undoHistory;
    History m_redoHistory;
};

} // namespace quorvex
