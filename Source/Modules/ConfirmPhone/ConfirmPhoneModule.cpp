#include "Modules/ConfirmPhone/ConfirmPhoneModule.h"

#include <Quorvex/Ui/ProcessCoordinatorError.h>

namespace quorvex {

ProcessModule ConfirmPhoneAssembly::makeModule(const ConfirmPhoneModuleInputData&, ProcessModuleOutput*)
{
    throw ProcessCoordinatorException(ProcessCoordinatorError::unsupportedStep);
}

} // namespace quorvex
