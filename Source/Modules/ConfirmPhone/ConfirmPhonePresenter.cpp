/*
 * Runs the SMS code screen, where a code is sent as soon as the view reports it whole, with no
 * submit button. A resend is shown in place with the phone and length from its answer, or goes to
 * the flow. The first length and the later ones all pass through `setCodeLength`, which keeps bad
 * values from the view.
 */
#include "Modules/ConfirmPhone/ConfirmPhonePresenter.h"

#include "Models/DefaultError.h"
#include "Models/Event.h"
#include "Modules/ConfirmPhone/ConfirmPhoneTexts.h"
#include "Modules/SimpleInformation/SimpleInformationFactory.h"

namespace quorvex {

ConfirmPhonePresenter::ConfirmPhonePresenter(ConfirmPhoneViewInput& view, ScreenRouter router,
                                             const ConfirmPhoneModuleInputData& inputData,
                                             ProcessModuleOutput* moduleOutput)
    : ConfirmDataPresenter(view, router, inputData.step, moduleOutput,
                           ConfirmPhoneTexts::of(inputData.step.processId.type))
    , m_view(view)
    , m_data(inputData)
{
}

// In these three processes the view puts the title in the navigation bar; in the others its style
// is automatic.
bool ConfirmPhonePresenter::shouldShowAlwaysSmallTitle() const
{
    return processType() == ProcessType::changeEmail || processType() == ProcessType::changePassword
           || processType() == ProcessType::changePhone;
}

void ConfirmPhonePresenter::setupView()
{
    showSentCode(m_data.phone, m_data.possibleResendTime);
    setCodeLength(m_data.codeLength);
    if (const auto& title = ConfirmPhoneTexts::of(processType()).impossibleButtonTitle)
        m_view.showImpossibleGetCode(*title);

    trackByProcess({.enrollment = Event::Enrollment::enterSmsCode,
                    .login = Event::Login::enterSmsCode,
                    .migration = Event::Migration::enterSmsCode});
}

void ConfirmPhonePresenter::didGetCode(const QString& code)
{
    // With no attempts left the code is dropped here, as there is no submit button to disable.
    if (areAttemptsLeft())
        runStep([&] { return m_interactor.confirmPhone(code); }, [this](const Error& error) { didFail(error); });
}

void ConfirmPhonePresenter::didPressResendCode()
{
    // A refusal leaves what has been typed: the earlier code still holds.
    runStep([this] { return m_interactor.resendPhoneConfirmationCode(); }, OnFailure(),
            [this](const Process& process) { didResendCode(process); });
}

void ConfirmPhonePresenter::didPressImpossibleGetCode()
{
    runStep([this] { return m_interactor.rejectConfirmPhoneAsUnable(); },
            [this](const Error& error) {
                // Bypasses `didFail`, so that no error of this step is put under the field.
                m_view.clearCode();
                presentError(m_view, error);
            });
}

SimpleInformationModuleInputData ConfirmPhonePresenter::information() const
{
    return SimpleInformationFactory::makeSmsInformation();
}

void ConfirmPhonePresenter::didResendCode(const Process& process)
{
    const auto* step = repeatedStep<step::ConfirmPhone>(process);
    if (!step)
        return report(process);
    showResentCode(process, step->phone, step->confirmInformation);
    // The new code may differ in length from the last one, and the view may then swap its cells
    // for the text field.
    setCodeLength(step->confirmInformation.secretLength);
}

void ConfirmPhonePresenter::setCodeLength(qint64 length)
{
    // A length of 0 or less would break the view's rule of at least one. The error is posted and
    // not presented at once, since this can run inside `setupView`, while the view is still
    // loading. The controls stay as they were, which on the first call means hidden.
    if (length > 0)
        m_view.setCodeLength(length);
    else
        postToMain(this, [this] { presentError(m_view, DefaultError{}); });
}

} // namespace quorvex
