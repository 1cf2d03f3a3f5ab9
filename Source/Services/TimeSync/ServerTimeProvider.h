#pragma once

#include "Platform/Async/Promise.h"

#include <Quorvex/Config.h>

#include <QDateTime>

#include <memory>

namespace quorvex {

/// The time by the identity service's clock, for expiry checks, countdowns and the client token. Thread-safe.
class ServerTimeProvider {
public:
    virtual ~ServerTimeProvider() = default;

    /// The device's time corrected by the last measured offset. Never waits.
    [[nodiscard]] virtual QDateTime getDate() const = 0;

    /// The same, once any measurement that is due has succeeded or failed. Releasing the provider cancels it.
    [[nodiscard]] virtual Promise<QDateTime> getDateSyncing() const = 0;
};

using ServerTimeProviderPtr = std::shared_ptr<const ServerTimeProvider>;

namespace ServerTimeProviderFactory {

/// Starts measuring at once, unless that has been done: all providers share one offset.
[[nodiscard]] ServerTimeProviderPtr makeProvider(const Config& config);

} // namespace ServerTimeProviderFactory
} // namespace quorvex
