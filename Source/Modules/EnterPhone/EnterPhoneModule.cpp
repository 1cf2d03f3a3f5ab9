#include "Modules/EnterPhone/EnterPhoneModule.h"

#include "Modules/EnterPhone/EnterPhoneViewController.h"

namespace quorvex {

ProcessModule EnterPhoneAssembly::makeModule(const EnterPhoneModuleInputData& inputData,
                                             ProcessModuleOutput* moduleOutput)
{
    auto view = std::make_unique<EnterPhoneViewController>();
    auto* presenter = view->makeOutput(*view, ScreenRouter(*view), inputData, moduleOutput);
    return {std::move(view), presenter};
}

} // namespace quorvex
