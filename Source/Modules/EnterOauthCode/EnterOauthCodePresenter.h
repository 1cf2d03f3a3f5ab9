#pragma once

#include "Modules/EnterOauthCode/EnterOauthCodeTexts.h"
#include "UIComponents/Process/ProcessPresenter.h"

namespace quorvex {

/// What the three provider screens do alike: wait under the indicator, send the provider's answer, and fail.
/// They do not check the process's expiry.
class EnterOauthCodePresenter : public ProcessPresenter {
public:
    void setupView();

protected:
    EnterOauthCodePresenter(kit::ViewInput& view, const StepContext& step, ProcessModuleOutput* moduleOutput,
                            const EnterOauthCodeTexts::ErrorState& errorState);

    /// Both go to the module output, and may destroy the screen.
    virtual void requestAuth() = 0;
    virtual void reportCancel() = 0;

    void submit(const EnterCodeData& data);
    /// A binding reports a failed process; a sign-in shows the error state.
    void handleProccessError(const ProcessFailureError& failure = {});

    kit::ViewInput& m_view;

private:
    void showErrorState();

    EnterOauthCodeTexts::ErrorState m_errorState;
};

} // namespace quorvex
