#include "Modules/SetUpPhone/SetUpPhoneModule.h"

#include "Modules/SetUpPhone/SetUpPhoneViewController.h"

namespace quorvex {

ProcessModule SetUpPhoneAssembly::makeModule(const SetUpPhoneModuleInputData& inputData,
                                             SetUpPhoneModuleOutput* moduleOutput)
{
    auto view = std::make_unique<SetUpPhoneViewController>();
    auto* presenter = view->makeOutput(*view, std::make_unique<SetUpPhoneRouter>(*view), inputData, moduleOutput);
    return {std::move(view), presenter};
}

} // namespace quorvex
