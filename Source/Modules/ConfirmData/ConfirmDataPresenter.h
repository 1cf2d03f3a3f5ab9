#pragma once

#include "Modules/ConfirmData/ConfirmDataTexts.h"
#include "Modules/ConfirmData/ResendCountdown.h"
#include "Modules/ScreenRouter.h"
#include "UIComponents/Process/ProcessPresenter.h"

namespace quorvex {

class ConfirmDataViewInput : public virtual kit::ViewInput {
public:
    virtual void setDescription(const QString& text) = 0;
    /// Empties the code's field and gives it the keyboard.
    virtual void clearCode() = 0;
    virtual void setCodeError(const std::optional<QString>& error) = 0;
    virtual void setResendCodeButtonTitle(const QString& title) = 0;
    /// The title of the resend button while it is disabled.
    virtual void setRemainingTimeText(const QString& text) = 0;
    virtual void setResendCodeButtonIsEnabled(bool isEnabled) = 0;
    virtual void showImpossibleGetCode(const QString& title) = 0;
};

/// What the SMS and the e-mail code screens do alike: the countdown, the attempts, a new code in place, and the help.
class ConfirmDataPresenter : public ProcessPresenter {
public:
    virtual void setupView() = 0;
    virtual void didPressResendCode() = 0;
    virtual void didPressImpossibleGetCode() = 0;
    void didPressInfo();

protected:
    ConfirmDataPresenter(ConfirmDataViewInput& view, ScreenRouter router, const StepContext& step,
                         ProcessModuleOutput* moduleOutput, const ConfirmDataTexts& texts);

    [[nodiscard]] virtual SimpleInformationModuleInputData information() const = 0;

    /// Says where the code has gone, and counts down to the next one.
    void showSentCode(const QString& destination, const QDateTime& possibleResendTime);

    /// The step that a resend was answered with, if this screen is to show it. Any other answer is for the flow.
    template <class Step>
    [[nodiscard]] const Step* repeatedStep(const Process& process) const
    {
        const bool isShownInPlace =
            processType() != ProcessType::changePassword && processType() != ProcessType::changePhone;
        return isShownInPlace && process.id().type == processType() ? process.stepAs<Step>() : nullptr;
    }
    void showResentCode(const Process& process, const QString& destination, const ConfirmInformation& code);

    /// Empties the field. A wrong code is explained under it, and any other error as usual.
    void didFail(const Error& error);
    void didEditCode();

    [[nodiscard]] bool areAttemptsLeft() const { return m_areAttemptsLeft; }

private:
    void showRemainingTime(const std::optional<QString>& remaining);

    ConfirmDataViewInput& m_codeView;
    ScreenRouter m_router;
    ConfirmDataTexts m_texts;
    ResendCountdown m_countdown;
    bool m_areAttemptsLeft = true;
};

} // namespace quorvex
