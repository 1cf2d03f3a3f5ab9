#pragma once

// The two screens of a migration on which the user takes one of the suggested phones or e-mails.

#include "UIComponents/Process/ProcessModule.h"

namespace quorvex {

struct ChoosedOptionModuleInputData {
    StepContext step;
    std::vector<Suggestion> options; ///< The first is selected at the start.
};

// Both assemblies throw `ProcessCoordinatorException` for an empty list of options.

namespace ChoosePhoneAssembly {

ProcessModule makeModule(const ChoosedOptionModuleInputData& inputData, ProcessModuleOutput* moduleOutput);

} // namespace ChoosePhoneAssembly

namespace ChooseEmailAssembly {

ProcessModule makeModule(const ChoosedOptionModuleInputData& inputData, ProcessModuleOutput* moduleOutput);

} // namespace ChooseEmailAssembly

} // namespace quorvex
