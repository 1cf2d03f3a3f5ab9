#pragma once

#include <QUrl>

#include <functional>

namespace quorvex {

/// While it lives, it is offered the addresses that the host hands to `DeeplinkHandler`. Main thread only.
class OpenUrlHandler {
public:
    /// `handle` answers whether it took the address.
    explicit OpenUrlHandler(std::function<bool(const QUrl&)> handle);
    ~OpenUrlHandler();
    Q_DISABLE_COPY_MOVE(OpenUrlHandler)

    const std::function<bool(const QUrl&)> handle;
};

} // namespace quorvex
