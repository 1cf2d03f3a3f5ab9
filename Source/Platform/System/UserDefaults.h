#pragma once

// Texts that survive a relaunch, kept in the host's own `QSettings`. Usable on any thread.

#include <QString>

#include <optional>

namespace quorvex::UserDefaults {

/// An empty text that was stored is present.
[[nodiscard]] std::optional<QString> string(const QString& key);

void set(const QString& key, const QString& value);

} // namespace quorvex::UserDefaults
