#pragma once

// The one way in which an error that no screen handles in place reaches the user, and its happy twin.

#include "Platform/Kit/ViewInput.h"

#include <Quorvex/Error.h>

namespace quorvex {

/// The error's own text if it has one, otherwise the generic message.
[[nodiscard]] PresentableNotification notificationFor(const Error& error);

void presentError(kit::NotificationPresenting& view, const Error& error);

namespace ToastFactory {

[[nodiscard]] PresentableNotification makeSuccessToast(const QString& message);

} // namespace ToastFactory
} // namespace quorvex
