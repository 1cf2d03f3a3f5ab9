/*
 * Builds the consent screen from a view class that adds just a title and the ties to its
 * presenter. The presenter has to be made before the view loads, because both of the view's hooks
 * use `m_output` unchecked.
 */
#include "Modules/ConfirmScope/ConfirmScopeModule.h"

#include "Modules/ConfirmScope/ConfirmScopePresenter.h"
#include "Modules/ConfirmScope/ConfirmScopeTexts.h"
#include "Modules/ConfirmScope/ConsentViewController.h"
#include "UIComponents/Process/PresenterOwner.h"

namespace quorvex {

class ConfirmScopeViewController final : public ConsentViewController, public PresenterOwner<ConfirmScopePresenter> {
private:
    void prepareView() override
    {
        setTitle(ConfirmScopeTexts::title);
        addConsent(*m_output);
    }

    void viewDidLoad() override { m_output->setupView(); }
};

ProcessModule ConfirmScopeAssembly::makeModule(const ConfirmScopeModuleInputData& inputData,
                                               ProcessModuleOutput* moduleOutput)
{
    auto view = std::make_unique<ConfirmScopeViewController>();
    auto* presenter = view->makeOutput(*view, inputData, moduleOutput);
    // The view is moved out last, after the presenter has been made through it.
    return {std::move(view), presenter};
}

} // namespace quorvex
