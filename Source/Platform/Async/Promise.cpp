/*
 * Gives one text for every `PromiseError`, whichever value is passed.
 */
#include "Platform/Async/Promise.h"

namespace quorvex {

QString describeError(PromiseError)
{
    return "The operation was cancelled";
}

} // namespace quorvex
