// One made with new outlives the lambda that it refers to.

#include "Platform/Async/CalledAtOnce.h"

namespace quorvex::probe {

const CalledAtOnce<int()>* made()
{
    return new CalledAtOnce<int()>([] { return 1; });
}

} // namespace quorvex::probe
