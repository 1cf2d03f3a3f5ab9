#include "Modules/NotRegisteredAccount/NotRegisteredAccountModule.h"

#include "Modules/NotRegisteredAccount/NotRegisteredAccountViewController.h"

namespace quorvex {

ProcessModule NotRegisteredAccountAssembly::makeModule(const NotRegisteredAccountModuleInputData& inputData,
                                                       ProcessModuleOutput* moduleOutput)
{
    auto view = std::make_unique<NotRegisteredAccountViewController>();
    auto* presenter = view->makeOutput(*view, ScreenRouter(*view), inputData, moduleOutput);
    return {std::move(view), presenter};
}

} // namespace quorvex
