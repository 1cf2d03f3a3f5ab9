#pragma once

#include <Quorvex/PresentableNotification.h>

namespace quorvex {

/// The generic error, shown in place of any that has no text of its own.
struct DefaultError {
    bool operator==(const DefaultError&) const = default;
};

QString describeError(DefaultError error);
PresentableNotification presentError(DefaultError error);

} // namespace quorvex
