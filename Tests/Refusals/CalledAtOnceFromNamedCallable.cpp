// A callable with a name lives on its own terms; a CalledAtOnce holds only one that ends with the call.

#include "Platform/Async/CalledAtOnce.h"

namespace quorvex::probe {

int call(const CalledAtOnce<int()>& request)
{
    return request();
}

int callNamed()
{
    const auto request = [] { return 1; };
    return call(request);
}

} // namespace quorvex::probe
