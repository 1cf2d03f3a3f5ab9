#include "Modules/SetPassword/SetPasswordModule.h"

#include "Modules/SetPassword/SetPasswordViewController.h"

namespace quorvex {

ProcessModule SetPasswordAssembly::makeModule(const SetPasswordModuleInputData& inputData,
                                              ProcessModuleOutput* moduleOutput)
{
    auto view = std::make_unique<SetPasswordViewController>();
    auto* presenter = view->makeOutput(*view, ScreenRouter(*view), inputData, moduleOutput);
    return {std::move(view), presenter};
}

} // namespace quorvex
