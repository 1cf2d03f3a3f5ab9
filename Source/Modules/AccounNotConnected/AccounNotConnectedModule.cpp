#include "Modules/AccounNotConnected/AccounNotConnectedModule.h"

#include <Quorvex/Ui/ProcessCoordinatorError.h>

namespace quorvex {

ProcessModule AccounNotConnectedAssembly::makeModule(const AccounNotConnectedModuleInputData&,
                                                     AccounNotConnectedModuleOutput*)
{
    throw ProcessCoordinatorException(ProcessCoordinatorError::unsupportedStep);
}

} // namespace quorvex
