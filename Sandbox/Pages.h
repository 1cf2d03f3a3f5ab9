// What a web view sees: the providers' authorize pages, account deletion, plain pages and images.
#pragma once

#include "Server.h"
#include "World.h"

namespace quorvex::sandbox {

Answer answerPage(World& world, const Call& call);

} // namespace quorvex::sandbox
