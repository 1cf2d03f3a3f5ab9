#pragma once

// What several layers derive from the host's settings.

#include <Quorvex/Config.h>

namespace quorvex {

[[nodiscard]] bool isMigrationAvailable(const Config& config);

[[nodiscard]] std::optional<Config::PrefilledPhone> prefilledPhone(const Config& config);

/// The prefilled phone if the user may not change it; it is then sent without a screen.
[[nodiscard]] std::optional<Config::PrefilledPhone> fixedPhone(const Config& config);

/// The address "<urlScheme>://<host>" to which a provider sends the user back, if the host has a valid scheme.
/// It is a text, since providers compare it to the letter and `QUrl` would lower its case.
[[nodiscard]] std::optional<QString> redirectUrl(const Config& config, const QString& host);

[[nodiscard]] std::optional<QString> esiaRedirectUrl(const Config& config);

[[nodiscard]] QUrl esiaAuthUrl(const Config& config);

} // namespace quorvex
