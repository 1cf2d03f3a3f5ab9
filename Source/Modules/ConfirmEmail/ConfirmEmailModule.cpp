/*
 * Builds the e-mail code screen: the view comes first, since the presenter and the router both
 * take a reference to it.
 */
#include "Modules/ConfirmEmail/ConfirmEmailModule.h"

#include "Modules/ConfirmEmail/ConfirmEmailTexts.h"
#include "Modules/ConfirmEmail/ConfirmEmailViewController.h"

namespace quorvex {

ProcessModule ConfirmEmailAssembly::makeModule(const ConfirmEmailModuleInputData& inputData,
                                               ProcessModuleOutput* moduleOutput)
{
    auto view = std::make_unique<ConfirmEmailViewController>();
    auto* presenter = view->makeOutput(*view, ScreenRouter(*view), inputData, moduleOutput);
    view->addInfoButton(inputData.customization, ConfirmEmailTexts::question);
    // Moving the pointer leaves the view itself where it is, so the references to it stay good.
    return {std::move(view), presenter};
}

} // namespace quorvex
