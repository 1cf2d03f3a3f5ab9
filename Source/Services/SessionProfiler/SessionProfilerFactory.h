#pragma once

#include <Quorvex/SessionProfiler.h>

#include <memory>

namespace quorvex::SessionProfilerFactory {

/// The deployment's profiler, or else one that collects nothing and returns the session id it was given.
[[nodiscard]] std::shared_ptr<SessionProfiler> makeProfiler();

} // namespace quorvex::SessionProfilerFactory
