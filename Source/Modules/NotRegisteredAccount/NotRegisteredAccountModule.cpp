#include "Modules/NotRegisteredAccount/NotRegisteredAccountModule.h"

#include <Quorvex/Ui/ProcessCoordinatorError.h>

namespace quorvex {

ProcessModule NotRegisteredAccountAssembly::makeModule(const NotRegisteredAccountModuleInputData&, ProcessModuleOutput*)
{
    throw ProcessCoordinatorException(ProcessCoordinatorError::unsupportedStep);
}

} // namespace quorvex
