#pragma once

#include "Platform/System/Localized.h"

#include <optional>

namespace quorvex {

/// What every code screen says, in the words of one kind of process.
struct ConfirmDataTexts {
    Localized title;
    /// The placeholder takes the phone or the e-mail.
    Localized description;
    Localized resendCodeButtonTitle;
    /// The placeholder takes the time.
    Localized remainingTimeText;
    /// Only in the processes that have another way to confirm.
    std::optional<Localized> impossibleButtonTitle;
};

} // namespace quorvex
