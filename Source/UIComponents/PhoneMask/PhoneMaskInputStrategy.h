#pragma once

#include "UIComponents/PhoneMask/StringInputProcessingStrategy.h"
#include "UIComponents/PhoneMask/StringMasker.h"

#include <memory>

namespace quorvex {

/// Shows a phone as "+7 (916) 123 45 67": a prefix that no edit removes, then the national digits in their groups.
class PhoneMaskInputStrategy final : public StringInputProcessingStrategy {
public:
    struct Factory {
        /// The strategy of a calling code, given with or without its "+".
        [[nodiscard]] static std::shared_ptr<const PhoneMaskInputStrategy>
        phoneMaskerForRegionCode(const QString& code);
    };

    /// No calling code, and the longest mask.
    PhoneMaskInputStrategy();
    PhoneMaskInputStrategy(QString regionCode, StringMasker phoneMasker);

    [[nodiscard]] std::optional<InputProcessingResult> process(const QString& input, TextRange range,
                                                               const QString& existingText) const override;
    /// The digits, less a leading "+" and calling code.
    [[nodiscard]] QString clean(const QString& input) const override;

private:
    [[nodiscard]] InputProcessingResult deleteCharacter(TextRange range, const QString& text) const;
    [[nodiscard]] InputProcessingResult deleteSelection(TextRange range, const QString& text) const;
    [[nodiscard]] InputProcessingResult insertDigits(const QString& digits, TextRange range, const QString& text) const;

    [[nodiscard]] QString prefix() const { return '+' + m_regionCode; }
    [[nodiscard]] TextRange pastPrefix(TextRange range) const;
    [[nodiscard]] QString maskReplacing(TextRange range, QString text, const QString& digits = {}) const;
    [[nodiscard]] InputProcessingResult result(const QString& masked, qsizetype caret) const;

    QString m_regionCode;
    StringMasker m_phoneMasker;
};

} // namespace quorvex
