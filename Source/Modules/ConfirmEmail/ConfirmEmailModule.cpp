#include "Modules/ConfirmEmail/ConfirmEmailModule.h"

#include <Quorvex/Ui/ProcessCoordinatorError.h>

namespace quorvex {

ProcessModule ConfirmEmailAssembly::makeModule(const ConfirmEmailModuleInputData&, ProcessModuleOutput*)
{
    throw ProcessCoordinatorException(ProcessCoordinatorError::unsupportedStep);
}

} // namespace quorvex
