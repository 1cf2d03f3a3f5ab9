#pragma once

#include <Quorvex/Ui/Referable.h>

#include <functional>

namespace quorvex {

/// A handler that calls `operation` of `output`, if that still exists.
template <class Output>
std::function<void()> telling(WeakRef<Output> output, void (Output::*operation)())
{
    return [output, operation] {
        if (output)
            (output.get()->*operation)();
    };
}

} // namespace quorvex
