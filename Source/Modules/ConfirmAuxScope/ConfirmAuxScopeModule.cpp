#include "Modules/ConfirmAuxScope/ConfirmAuxScopeViewController.h"

#include <Quorvex/Ui/ConfirmAuxScope.h>

namespace quorvex {

std::unique_ptr<kit::ViewController>
ConfirmAuxScopeAssembly::makeModule(const ConfirmAuxScopeModuleInputData& inputData,
                                    ConfirmAuxScopeModuleOutput* moduleOutput)
{
    kit::ZelvantaUILib::setup();
    auto view = std::make_unique<ConfirmAuxScopeViewController>();
    view->makeOutput(*view, inputData, moduleOutput);
    return view;
}

} // namespace quorvex
