#pragma once

#include <Quorvex/UserAccount.h>

namespace quorvex {

/// What stands in for the account's picture: the first character of its name, as a reader sees it, so that an emoji or
/// a letter with its accents is never cut. Empty without a name.
[[nodiscard]] QString avatarLetter(const UserAccount& account);

} // namespace quorvex
