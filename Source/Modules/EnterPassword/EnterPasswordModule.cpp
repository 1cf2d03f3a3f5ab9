#include "Modules/EnterPassword/EnterPasswordModule.h"

#include <Quorvex/Ui/ProcessCoordinatorError.h>

namespace quorvex {

ProcessModule EnterPasswordAssembly::makeModule(const EnterPasswordModuleInputData&, EnterPasswordModuleOutput*)
{
    throw ProcessCoordinatorException(ProcessCoordinatorError::unsupportedStep);
}

} // namespace quorvex
