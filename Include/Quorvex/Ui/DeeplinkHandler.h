#pragma once

#include <QUrl>

namespace quorvex::DeeplinkHandler {

/// Offers an address that the application received under its `Config::urlScheme` to the screens that wait for one.
/// Returns whether one took it. Main thread only.
bool applicationOpen(const QUrl& url);

} // namespace quorvex::DeeplinkHandler
