/*
 * Builds the three provider screens from one view template, each with its own presenter. A
 * makeModule creates the view, lets the view make its presenter, and returns the view together
 * with a pointer to that presenter. Once the view loads, it starts the presenter through
 * setupView.
 */
#include "Modules/EnterOauthCode/EnterOauthCodeModule.h"

#include "Modules/EnterOauthCode/EnterEsiaCodePresenter.h"
#include "Modules/EnterOauthCode/EnterSberIdCodePresenter.h"
#include "Modules/EnterOauthCode/EnterVkIdCodePresenter.h"
#include "Platform/Kit/Screen.h"
#include "UIComponents/Process/PresenterOwner.h"

namespace quorvex {
namespace {

/// Shows nothing but the indicator or the error state.
template <class Presenter>
class EnterOauthCodeViewController final : public kit::Screen, public PresenterOwner<Presenter> {
    // The base class depends on the template parameter, so m_output is found only through this->.
    void viewDidLoad() override { this->m_output->setupView(); }
};

} // namespace

ProcessModule EnterSberIdCodeAssembly::makeModule(const EnterSberIdCodeModuleInputData& inputData,
                                                  EnterSberIdCodeModuleOutput* moduleOutput)
{
    auto view = std::make_unique<EnterOauthCodeViewController<EnterSberIdCodePresenter>>();
    auto* presenter = view->makeOutput(*view, inputData, moduleOutput);
    // The presenter had to be made before this line, since view is null after the move. Moving the
    // unique_ptr leaves the view itself in place, so the reference the presenter holds stays
    // valid.
    return {std::move(view), presenter};
}

ProcessModule EnterVkIdCodeAssembly::makeModule(const EnterVkIdCodeModuleInputData& inputData,
                                                EnterVkIdCodeModuleOutput* moduleOutput)
{
    auto view = std::make_unique<EnterOauthCodeViewController<EnterVkIdCodePresenter>>();
    auto* presenter = view->makeOutput(*view, inputData, moduleOutput);
    return {std::move(view), presenter};
}

ProcessModule EnterEsiaCodeAssembly::makeModule(const EnterEsiaCodeModuleInputData& inputData,
                                                EnterEsiaCodeModuleOutput* moduleOutput)
{
    auto view = std::make_unique<EnterOauthCodeViewController<EnterEsiaCodePresenter>>();
    // This presenter also takes a router on its own view, because it presents the in-app browser
    // over it.
    auto* presenter = view->makeOutput(*view, ScreenRouter(*view), inputData, moduleOutput);
    return {std::move(view), presenter};
}

} // namespace quorvex
