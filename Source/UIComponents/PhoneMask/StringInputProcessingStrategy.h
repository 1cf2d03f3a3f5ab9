#pragma once

#include <QString>

#include <optional>

namespace quorvex {

/// The positions of a text from `lower` up to, but without, `upper`.
struct TextRange {
    qsizetype lower = 0;
    qsizetype upper = 0;

    bool operator==(const TextRange&) const = default;
};

struct InputProcessingResult {
    QString original;          ///< The bare value.
    QString processed;         ///< What the field shows.
    TextRange selectionUpdate; ///< The caret: an empty range within `processed`.
};

/// Decides what a field shows after an edit. It is immutable.
class StringInputProcessingStrategy {
public:
    virtual ~StringInputProcessingStrategy() = default;

    /// Puts `input` in the place of `range` of `existingText`. Absent if the range does not fit the text.
    [[nodiscard]] virtual std::optional<InputProcessingResult> process(const QString& input, TextRange range,
                                                                       const QString& existingText) const = 0;
    /// The bare value of a text.
    [[nodiscard]] virtual QString clean(const QString& input) const = 0;
};

} // namespace quorvex
