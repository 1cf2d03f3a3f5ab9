// Checks the signed token with which a client application names itself.
#pragma once

#include "World.h"

namespace quorvex::sandbox {

/// Takes the whole value of the Authorization header, and refuses the request unless it is sound.
void checkClientToken(const World& world, const std::string& authorization);

} // namespace quorvex::sandbox
