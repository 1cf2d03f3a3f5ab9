#include "Modules/DVTokenWebView/DVTokenWebViewModule.h"

#include <Quorvex/Ui/ProcessCoordinatorError.h>

namespace quorvex {

ProcessModule DVTokenWebViewAssembly::makeModule(const DVTokenWebViewModuleInputData&, ProcessModuleOutput*)
{
    throw ProcessCoordinatorException(ProcessCoordinatorError::unsupportedStep);
}

} // namespace quorvex
