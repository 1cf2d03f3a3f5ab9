// A function that takes a request cannot keep a copy of it for later.

#include "Platform/Async/CalledAtOnce.h"

namespace quorvex::probe {

auto kept(const CalledAtOnce<int()>& request)
{
    return [request] { return request(); };
}

} // namespace quorvex::probe
