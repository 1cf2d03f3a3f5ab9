#pragma once

#include "Models/Process.h"

namespace quorvex {

/// A process that has just started, with the id of its profiling session if the service opened one.
template <class ProcessValue>
struct Started {
    ProcessValue process;
    std::optional<QString> profiledSessionId;
};

} // namespace quorvex
