// A member outlives the lambda that it refers to, which ends with the initialisation of its object.

#include "Platform/Async/CalledAtOnce.h"

namespace quorvex::probe {

struct Kept {
    CalledAtOnce<int()> request;
};

int callLater(int value)
{
    const Kept kept{[value] { return value; }};
    return kept.request();
}

} // namespace quorvex::probe
