/*
 * Declares what the e-mail code screen adds to the shared one: a hint, a submit button, and the
 * typed code itself. The view sends edits and presses to the presenter, which answers through the
 * view interface.
 */
#pragma once

#include "Modules/ConfirmData/ConfirmDataPresenter.h"
#include "Modules/ConfirmEmail/ConfirmEmailModule.h"

namespace quorvex {

/// Its `clearCode` reports the empty text to `didChangeCode`.
class ConfirmEmailViewInput : public virtual ConfirmDataViewInput {
public:
    virtual void setCodeControlTopHint(const QString& hint) = 0;
    virtual void setSubmitButtonTitle(const QString& title) = 0;
    virtual void setSubmitButtonIsEnabled(bool isEnabled) = 0;
};

class ConfirmEmailPresenter final : public ConfirmDataPresenter {
public:
    ConfirmEmailPresenter(ConfirmEmailViewInput& view, ScreenRouter router,
                          const ConfirmEmailModuleInputData& inputData, ProcessModuleOutput* moduleOutput);

    void setupView() override;
    void didChangeCode(const QString& code);
    void didPressSubmit();
    void didPressResendCode() override;
    void didPressImpossibleGetCode() override;

private:
    [[nodiscard]] SimpleInformationModuleInputData information() const override;
    void didResendCode(const Process& process);

    ConfirmEmailViewInput& m_view;
    // A copy, so `setupView` can read it after the constructor's argument is gone. A resend takes
    // the e-mail from its answer instead.
    const ConfirmEmailModuleInputData m_data;
    // The text last reported by the view. `didPressSubmit` sends this and doesn't read the field.
    QString m_code;
};

} // namespace quorvex
