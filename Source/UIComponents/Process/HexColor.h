#pragma once

#include <QColor>

#include <optional>

namespace quorvex {

/// The colour written as RGB, RRGGBB or AARRGGBB, with or without a leading "#".
[[nodiscard]] inline std::optional<QColor> hexColor(const std::optional<QString>& text)
{
    const QString digits = text.value_or(QString()).mid(text && text->startsWith('#') ? 1 : 0);
    const QColor color = QColor::fromString(QString('#' + digits));
    const bool hasKnownLength = digits.size() == 3 || digits.size() == 6 || digits.size() == 8;
    return hasKnownLength && color.isValid() ? std::optional(color) : std::nullopt;
}

} // namespace quorvex
