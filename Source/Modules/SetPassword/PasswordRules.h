#pragma once

// What a new password must be like.

#include <QString>

namespace quorvex::PasswordRules {

constexpr int minLength = 8;   ///< In UTF-16 units.
constexpr int maxLength = 256; ///< In characters as the user sees them.

// The three rules that the user is shown. Letters and numbers of any script count.
[[nodiscard]] bool isLongEnough(const QString& password);
[[nodiscard]] bool hasBothCases(const QString& password);
[[nodiscard]] bool hasNumber(const QString& password);

[[nodiscard]] bool isTooLong(const QString& password);
/// Allowed are printable ASCII without the space, and the decimal digits of any script.
[[nodiscard]] bool hasIllegalCharacters(const QString& password);

/// It meets the three rules and both limits.
[[nodiscard]] bool isCorrect(const QString& password);

} // namespace quorvex::PasswordRules
