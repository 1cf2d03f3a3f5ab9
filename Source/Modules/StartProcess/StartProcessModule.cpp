#include "Modules/StartProcess/StartProcessModule.h"

#include "Modules/StartProcess/StartProcessPresenter.h"
#include "Platform/Kit/Screen.h"
#include "UIComponents/Process/PresenterOwner.h"

namespace quorvex {

/// It has no controls of its own: only the indicator, or the placeholder.
class StartProcessViewController final : public kit::Screen, public PresenterOwner<StartProcessPresenter> {
    void viewDidLoad() override { m_output->startProcess(); }
};

ProcessModule StartProcessAssembly::makeModule(const StartProcessModuleInputData& inputData,
                                               ProcessModuleOutput* moduleOutput)
{
    auto view = std::make_unique<StartProcessViewController>();
    auto* presenter = view->makeOutput(*view, inputData, moduleOutput);
    return {std::move(view), presenter};
}

} // namespace quorvex
