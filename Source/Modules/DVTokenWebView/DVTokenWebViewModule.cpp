/*
 * Builds the view and the presenter of the sign-in page and returns them as one module, once the
 * config is known to hold a client id.
 */
#include "Modules/DVTokenWebView/DVTokenWebViewModule.h"

#include "Modules/DVTokenWebView/WebViewController.h"

#include <Quorvex/Ui/ProcessCoordinatorError.h>

namespace quorvex {

ProcessModule DVTokenWebViewAssembly::makeModule(const DVTokenWebViewModuleInputData& inputData,
                                                 ProcessModuleOutput* moduleOutput)
{
    const Config& config = inputData.step.dependencies.config;
    if (!config.dvOauthClientId)
        throw ProcessCoordinatorException(ProcessCoordinatorError::internal);
    auto view = std::make_unique<WebViewController>(config.authenticationChallengeHandler);
    // The presenter's pointer is taken before the view is moved into the result.
    auto* presenter = view->makeOutput(*view, *config.dvOauthClientId, inputData.step, moduleOutput);
    return {std::move(view), presenter};
}

} // namespace quorvex
