#pragma once

// The two screens of a migration on which the user takes one of the suggested phones or e-mails.

#include "UIComponents/Process/ProcessModule.h"

namespace quorvex {

struct ChoosedOptionModuleInputData {
    StepContext step;
    std::vector<Suggestion> options; ///< Never empty. The first is selected at the start.
};

namespace ChoosePhoneAssembly {

ProcessModule makeModule(const ChoosedOptionModuleInputData& inputData, ProcessModuleOutput* moduleOutput);

} // namespace ChoosePhoneAssembly

namespace ChooseEmailAssembly {

ProcessModule makeModule(const ChoosedOptionModuleInputData& inputData, ProcessModuleOutput* moduleOutput);

} // namespace ChooseEmailAssembly

} // namespace quorvex
