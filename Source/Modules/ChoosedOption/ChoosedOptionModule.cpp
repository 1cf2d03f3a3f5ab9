#include "Modules/ChoosedOption/ChoosedOptionModule.h"

#include <Quorvex/Ui/ProcessCoordinatorError.h>

namespace quorvex {

ProcessModule ChoosePhoneAssembly::makeModule(const ChoosedOptionModuleInputData&, ProcessModuleOutput*)
{
    throw ProcessCoordinatorException(ProcessCoordinatorError::unsupportedStep);
}

ProcessModule ChooseEmailAssembly::makeModule(const ChoosedOptionModuleInputData&, ProcessModuleOutput*)
{
    throw ProcessCoordinatorException(ProcessCoordinatorError::unsupportedStep);
}

} // namespace quorvex
