/*
 * Builds the first sign-in screen and returns its view and presenter as one module.
 */
#include "Modules/EnterIdentifier/EnterIdentifierModule.h"

#include "Modules/EnterIdentifier/EnterIdentifierViewController.h"

namespace quorvex {

ProcessModule EnterIdentifierAssembly::makeModule(const EnterIdentifierModuleInputData& inputData,
                                                  ProcessModuleOutput* moduleOutput)
{
    auto view = std::make_unique<EnterIdentifierViewController>();
    // The router is built on the same view, so it must exist first.
    auto* presenter = view->makeOutput(*view, ScreenRouter(*view), inputData, moduleOutput);
    return {std::move(view), presenter};
}

} // namespace quorvex
