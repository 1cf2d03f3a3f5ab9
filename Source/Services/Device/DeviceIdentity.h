#pragma once

// Who this device is. Both values are the same for every application on the machine and across launches, unless the
// `Deployment` gives its own.

#include <QString>

namespace quorvex {

[[nodiscard]] QString deviceName();

/// An upper-case UUID. It is derived from the machine's id, which cannot be recovered from it.
[[nodiscard]] QString advertisingIdentifier();

} // namespace quorvex
