/*
 * Joins the password view to its presenter and returns both as one module.
 */
#include "Modules/EnterPassword/EnterPasswordModule.h"

#include "Modules/EnterPassword/EnterPasswordViewController.h"

namespace quorvex {

ProcessModule EnterPasswordAssembly::makeModule(const EnterPasswordModuleInputData& inputData,
                                                EnterPasswordModuleOutput* moduleOutput)
{
    auto view = std::make_unique<EnterPasswordViewController>();
    // Made while view still owns the object; after the move below, view is null.
    auto* presenter = view->makeOutput(*view, inputData, moduleOutput);
    return {std::move(view), presenter};
}

} // namespace quorvex
