#include "Modules/SetEmail/SetEmailModule.h"

#include <Quorvex/Ui/ProcessCoordinatorError.h>

namespace quorvex {

ProcessModule SetEmailAssembly::makeModule(const SetEmailModuleInputData&, SetEmailModuleOutput*)
{
    throw ProcessCoordinatorException(ProcessCoordinatorError::unsupportedStep);
}

} // namespace quorvex
