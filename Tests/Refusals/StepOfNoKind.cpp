// A kind of process with a step that the step of any kind lacks: no process of that kind could be passed on.

#include "Models/Process.h"

namespace quorvex::probe {

struct EnterPassport {};

using PassportProcess = ProcessOf<ProcessType::login, std::variant<step::Unknown, EnterPassport>>;

std::size_t sizeOfProcess()
{
    return sizeof(PassportProcess);
}

} // namespace quorvex::probe
