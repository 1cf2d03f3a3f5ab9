#include "Modules/EnterOauthCode/EnterOauthCodeModule.h"

#include <Quorvex/Ui/ProcessCoordinatorError.h>

namespace quorvex {

ProcessModule EnterSberIdCodeAssembly::makeModule(const EnterSberIdCodeModuleInputData&, EnterSberIdCodeModuleOutput*)
{
    throw ProcessCoordinatorException(ProcessCoordinatorError::unsupportedStep);
}

ProcessModule EnterVkIdCodeAssembly::makeModule(const EnterVkIdCodeModuleInputData&, EnterVkIdCodeModuleOutput*)
{
    throw ProcessCoordinatorException(ProcessCoordinatorError::unsupportedStep);
}

ProcessModule EnterEsiaCodeAssembly::makeModule(const EnterEsiaCodeModuleInputData&, EnterEsiaCodeModuleOutput*)
{
    throw ProcessCoordinatorException(ProcessCoordinatorError::unsupportedStep);
}

} // namespace quorvex
