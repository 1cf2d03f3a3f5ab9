/*
 * Turns an error into the wait before a repeat, taken from the two kinds that can carry one.
 */
#include "Api/Session/Retry.h"

#include "Api/Errors/StatusErrors.h"

namespace quorvex {

std::optional<std::chrono::milliseconds> getRetryInterval(const Error& error)
{
    if (const auto* accepted = error.as<AcceptedError>())
        return std::chrono::milliseconds(accepted->retryAfter);
    // An internal error without an interval is final too.
    if (const auto* failure = error.as<InternalServerError>(); failure && failure->retryAfter)
        return std::chrono::milliseconds(*failure->retryAfter);
    return std::nullopt;
}

} // namespace quorvex
