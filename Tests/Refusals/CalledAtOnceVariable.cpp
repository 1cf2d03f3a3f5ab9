// A variable outlives the lambda that it refers to, which ends with the declaration.

#include "Platform/Async/CalledAtOnce.h"

namespace quorvex::probe {

int callLater(int value)
{
    const CalledAtOnce<int()> request = [value] { return value; };
    return request();
}

} // namespace quorvex::probe
