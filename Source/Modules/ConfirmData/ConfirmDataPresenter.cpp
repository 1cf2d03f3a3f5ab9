#include "Modules/ConfirmData/ConfirmDataPresenter.h"

#include "Api/Errors/ProcessError.h"
#include "Services/UrlProvider/UrlProvider.h"

namespace quorvex {

ConfirmDataPresenter::ConfirmDataPresenter(ConfirmDataViewInput& view, ScreenRouter router, const StepContext& step,
                                           ProcessModuleOutput* moduleOutput, const ConfirmDataTexts& texts)
    : ProcessPresenter(view, step, moduleOutput)
    , m_codeView(view)
    , m_router(router)
    , m_texts(texts)
    , m_countdown(step.dependencies.serverTimeProvider, std::bind_front(&ConfirmDataPresenter::showRemainingTime, this))
{
}

void ConfirmDataPresenter::didPressInfo()
{
    m_router.openSimpleInformationModule(information(),
                                         [this] { m_router.openUrl(UrlProvider::feedbackUrl(), config()); });
}

void ConfirmDataPresenter::showSentCode(const QString& destination, const QDateTime& possibleResendTime)
{
    m_codeView.setTitle(m_texts.title);
    m_codeView.setDescription(m_texts.description.format(destination));
    m_codeView.setResendCodeButtonTitle(m_texts.resendCodeButtonTitle);
    m_countdown.restartTimer(possibleResendTime);
}

void ConfirmDataPresenter::showResentCode(const Process& process, const QString& destination,
                                          const ConfirmInformation& code)
{
    m_interactor.setProcessId(process.id());
    m_validator.setExpirationTime(process.expireAt());
    m_codeView.clearCode();
    m_codeView.setCodeError(std::nullopt);
    showSentCode(destination, code.nextResendFrom);
    m_areAttemptsLeft = code.attemptsLeft > 0;
}

void ConfirmDataPresenter::didFail(const Error& error)
{
    m_codeView.clearCode();
    const auto* wrongCode = processErrorCase<ProcessError::InvalidCode>(error);
    if (!wrongCode)
        return presentError(m_codeView, error);
    m_codeView.setCodeError(error.as<ProcessError>()->message());
    m_areAttemptsLeft = wrongCode->attemptsLeft > 0;
}

void ConfirmDataPresenter::didEditCode()
{
    // Without attempts the error stays: it is all that tells the user why no code is taken.
    if (m_areAttemptsLeft)
        m_codeView.setCodeError(std::nullopt);
}

void ConfirmDataPresenter::showRemainingTime(const std::optional<QString>& remaining)
{
    if (remaining)
        m_codeView.setRemainingTimeText(m_texts.remainingTimeText.format(*remaining));
    m_codeView.setResendCodeButtonIsEnabled(!remaining);
}

} // namespace quorvex
