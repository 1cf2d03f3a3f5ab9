#include "Modules/SetUpPhone/SetUpPhoneModule.h"

#include <Quorvex/Ui/ProcessCoordinatorError.h>

namespace quorvex {

ProcessModule SetUpPhoneAssembly::makeModule(const SetUpPhoneModuleInputData&, SetUpPhoneModuleOutput*)
{
    throw ProcessCoordinatorException(ProcessCoordinatorError::unsupportedStep);
}

} // namespace quorvex
