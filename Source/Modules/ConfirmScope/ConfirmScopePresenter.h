#pragma once

#include "Modules/ConfirmScope/ConfirmScopeModule.h"
#include "Modules/ConfirmScope/Consent.h"
#include "UIComponents/Process/ProcessPresenter.h"

namespace quorvex {

class ConfirmScopePresenter final : public ProcessPresenter, public ConfirmScopeViewOutput {
public:
    ConfirmScopePresenter(ConfirmScopeViewInput& view, const ConfirmScopeModuleInputData& inputData,
                          ProcessModuleOutput* moduleOutput);

    void setupView();
    void allowButtonDidPress() override;
    void forbidButtonDidPress() override;

private:
    ConfirmScopeViewInput& m_view;
    /// Made at once from the rights asked for, which are not kept.
    ConfirmScopeViewModel m_viewModel;
};

} // namespace quorvex
