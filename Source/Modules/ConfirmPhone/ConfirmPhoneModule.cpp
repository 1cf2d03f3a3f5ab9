/*
 * Builds the SMS code screen: the view first, then the presenter that refers to it, then the info
 * button, which the customization can hide.
 */
#include "Modules/ConfirmPhone/ConfirmPhoneModule.h"

#include "Modules/ConfirmPhone/ConfirmPhoneTexts.h"
#include "Modules/ConfirmPhone/ConfirmPhoneViewController.h"

namespace quorvex {

ProcessModule ConfirmPhoneAssembly::makeModule(const ConfirmPhoneModuleInputData& inputData,
                                               ProcessModuleOutput* moduleOutput)
{
    auto view = std::make_unique<ConfirmPhoneViewController>();
    auto* presenter = view->makeOutput(*view, ScreenRouter(*view), inputData, moduleOutput);
    view->addInfoButton(inputData.customization, ConfirmPhoneTexts::question);
    // The presenter's pointer was taken earlier, as `view` is empty after the move.
    return {std::move(view), presenter};
}

} // namespace quorvex
