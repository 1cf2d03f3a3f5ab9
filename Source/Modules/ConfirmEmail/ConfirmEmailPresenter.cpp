/*
 * Runs the e-mail code screen: the view reports each edit, the latest code is kept in `m_code`,
 * and a press of the button sends it through `runStep`. Failures go to the shared `didFail`, which
 * empties the field and so comes back through `didChangeCode`. A resend is either shown in place
 * or reported to the flow.
 */
#include "Modules/ConfirmEmail/ConfirmEmailPresenter.h"

#include "Models/Event.h"
#include "Modules/ConfirmEmail/ConfirmEmailTexts.h"
#include "Modules/SimpleInformation/SimpleInformationFactory.h"

namespace quorvex {

ConfirmEmailPresenter::ConfirmEmailPresenter(ConfirmEmailViewInput& view, ScreenRouter router,
                                             const ConfirmEmailModuleInputData& inputData,
                                             ProcessModuleOutput* moduleOutput)
    : ConfirmDataPresenter(view, router, inputData.step, moduleOutput,
                           ConfirmEmailTexts::of(inputData.step.processId.type))
    , m_view(view)
    , m_data(inputData)
{
}

void ConfirmEmailPresenter::setupView()
{
    // The base class keeps just the shared part of the texts, so the two that belong to the e-mail
    // screen are looked up here.
    const auto& texts = ConfirmEmailTexts::of(processType());
    showSentCode(m_data.email, m_data.possibleResendTime);
    m_view.setCodeControlTopHint(texts.codeControlTopHint);
    m_view.setSubmitButtonTitle(texts.submitButtonTitle);
    m_view.setSubmitButtonIsEnabled(false);
    // Both must hold: in `changeEmail` the button appears if this is the current user's account
    // e-mail, while `passwordRecovery` has no such text and shows no button whatever the flag
    // says.
    if (texts.impossibleButtonTitle && m_data.isCurrentUserAccountEmail)
        m_view.showImpossibleGetCode(*texts.impossibleButtonTitle);

    trackByProcess({.enrollment = Event::Enrollment::enterEmailCode, .migration = Event::Migration::enterEmailCode});
}

void ConfirmEmailPresenter::didChangeCode(const QString& code)
{
    m_code = code;
    didEditCode();
    // Once the attempts are spent, typing doesn't enable the button again.
    m_view.setSubmitButtonIsEnabled(areAttemptsLeft() && !code.isEmpty());
}

void ConfirmEmailPresenter::didPressSubmit()
{
    runStep([this] { return m_interactor.confirmEmail(m_code); }, [this](const Error& error) { didFail(error); });
}

void ConfirmEmailPresenter::didPressResendCode()
{
    runStep([this] { return m_interactor.resendEmailConfirmationCode(); },
            [this](const Error& error) { didFail(error); }, [this](const Process& process) { didResendCode(process); });
}

void ConfirmEmailPresenter::didPressImpossibleGetCode()
{
    m_view.showFullViewActivity(kit::ActivityStyle::light);
    runStep([this] { return m_interactor.rejectConfirmEmailAsUnable(); },
            [this](const Error& error) { didFail(error); });
}

SimpleInformationModuleInputData ConfirmEmailPresenter::information() const
{
    return SimpleInformationFactory::makeEmailInformation();
}

void ConfirmEmailPresenter::didResendCode(const Process& process)
{
    // In `changePassword` this gives null even for a repeated e-mail step, so the process is
    // reported instead.
    if (const auto* step = repeatedStep<step::ConfirmEmail>(process))
        showResentCode(process, step->email, step->confirmInformation);
    else
        report(process);
}

} // namespace quorvex
