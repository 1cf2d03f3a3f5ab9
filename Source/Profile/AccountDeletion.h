#pragma once

#include "Profile/ProfileContext.h"

namespace quorvex {

/// Opens the web page on which the user deletes the account. The page does not say what the user did there, so once it
/// has closed the token is checked, and the host is told if it is no longer accepted.
void openAccountDeletion(ProfileContext& profile);

} // namespace quorvex
