/*
 * Creates the name screen and its presenter, and returns the view alone; the outcome goes to the
 * module output, not to the caller.
 */
#include "Modules/DisplayName/DisplayNameModule.h"

#include "Modules/DisplayName/DisplayNameViewController.h"

namespace quorvex {

std::unique_ptr<kit::ViewController> DisplayNameAssembly::makeModule(const DisplayNameModuleInputData& inputData,
                                                                     DisplayNameModuleOutput* moduleOutput)
{
    auto view = std::make_unique<DisplayNameViewController>();
    view->makeOutput(*view, inputData, moduleOutput);
    return view;
}

} // namespace quorvex
