#include "Modules/ChangePasswordInformation/ChangePasswordInformationModule.h"

#include <Quorvex/Ui/ProcessCoordinatorError.h>

namespace quorvex {

ProcessModule ChangePasswordInformationAssembly::makeModule(ChangePasswordInformationModuleOutput*)
{
    throw ProcessCoordinatorException(ProcessCoordinatorError::unsupportedStep);
}

} // namespace quorvex
