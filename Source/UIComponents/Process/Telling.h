#pragma once

#include <Quorvex/Ui/Referable.h>

#include <functional>

namespace quorvex {

/// A handler that calls `operation` of `output`, if that still exists.
template <class Output, class... Arguments>
std::function<void()> telling(WeakRef<Output> output, void (Output::*operation)(const Arguments&...),
                              Arguments... arguments)
{
    return [output, operation, arguments...] {
        if (output)
            (output.get()->*operation)(arguments...);
    };
}

} // namespace quorvex
