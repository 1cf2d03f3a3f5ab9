#pragma once

#include "Host.h"

namespace demo {

/// Plays every flow through the real widgets of the host's window, on its sandbox, and saves a picture of each screen
/// under `folder`. Throws `std::runtime_error` at the first thing that is not as it should be.
void playTour(Host& host, const QString& folder);

} // namespace demo
