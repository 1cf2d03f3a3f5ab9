#include "Modules/AccountList/AccountListModule.h"

#include "Modules/AccountList/AccountListViewController.h"

namespace quorvex {

ProcessModule AccountListAssembly::makeModule(const AccountListModuleInputData& inputData,
                                              ProcessModuleOutput* moduleOutput)
{
    auto view = std::make_unique<AccountListViewController>();
    auto* presenter = view->makeOutput(*view, ScreenRouter(*view), inputData, moduleOutput);
    return {std::move(view), presenter};
}

} // namespace quorvex
