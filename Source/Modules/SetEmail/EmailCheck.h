#pragma once

#include <QString>

namespace quorvex {

/// Whether `text` has something like an e-mail anywhere in it. It is the service that judges the address.
[[nodiscard]] bool isAcceptableEmail(const QString& text);

} // namespace quorvex
