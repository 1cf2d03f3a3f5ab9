#include "Modules/SetEmail/SetEmailModule.h"

#include "Modules/SetEmail/SetEmailViewController.h"

namespace quorvex {

ProcessModule SetEmailAssembly::makeModule(const SetEmailModuleInputData& inputData, SetEmailModuleOutput* moduleOutput)
{
    auto view = std::make_unique<SetEmailViewController>();
    auto* presenter = view->makeOutput(*view, ScreenRouter(*view), inputData, moduleOutput);
    return {std::move(view), presenter};
}

} // namespace quorvex
