#include "Modules/AccountForRecoveryNotFound/AccountForRecoveryNotFoundModule.h"

#include <Quorvex/Ui/ProcessCoordinatorError.h>

namespace quorvex {

ProcessModule AccountForRecoveryNotFoundAssembly::makeModule(const AccountForRecoveryNotFoundModuleInputData&,
                                                             AccountForRecoveryNotFoundModuleOutput*)
{
    throw ProcessCoordinatorException(ProcessCoordinatorError::unsupportedStep);
}

} // namespace quorvex
