// The REST methods: routing, authorization, and those methods that belong to no process.
#pragma once

#include "Process.h"
#include "Server.h"

namespace quorvex::sandbox {

inline constexpr std::string_view apiRoot = "/api/varur/v1/";

/// Answers a request whose path begins with `apiRoot`.
Answer answerApi(World& world, Processes& processes, const Call& call);

} // namespace quorvex::sandbox
