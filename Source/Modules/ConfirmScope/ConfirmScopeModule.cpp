#include "Modules/ConfirmScope/ConfirmScopeModule.h"

#include <Quorvex/Ui/ProcessCoordinatorError.h>

namespace quorvex {

ProcessModule ConfirmScopeAssembly::makeModule(const ConfirmScopeModuleInputData&, ProcessModuleOutput*)
{
    throw ProcessCoordinatorException(ProcessCoordinatorError::unsupportedStep);
}

} // namespace quorvex
