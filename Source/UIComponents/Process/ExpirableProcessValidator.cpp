/*
 * Stops a step screen whose process has run out by the server's clock and leads the user to a
 * restart. checkIfProcessExpired shows an alert, its button calls requireRestart, and that asks
 * the module output for a new process. If the restart fails, processError takes the indicator away
 * again.
 */
#include "UIComponents/Process/ExpirableProcessValidator.h"

#include "Platform/System/Localized.h"
#include "UIComponents/Process/Notifications.h"

namespace quorvex {
namespace ExpiredProcessAlertFactory {
namespace {

struct Texts {
    Localized title;
    Localized message;
    Localized buttonTitle;
};

Texts makeAlert(ProcessType processType)
{
    switch (processType) {
    case ProcessType::enrollment:
        return {{"RestartEnrollmentAlert.title", "Нужно начать заново"},
                {"RestartEnrollmentAlert.message", "Регистрация немного затянулась. Давайте попробуем ещё раз"},
                {"RestartEnrollmentAlert.submitButtonTitle", "Хорошо"}};
    case ProcessType::login:
        return {{"RestartLoginAlert.title", "Нужно начать заново"},
                {"RestartLogintAlert.message", "Вход в аккаунт немного затянулся. Давайте попробуем ещё раз"},
                {"RestartLoginAlert.submitButtonTitle", "Хорошо"}};
    default:
        return {{"RestartProcessAlert.title", "Нужно начать заново"},
                {"RestartProcessAlert.message", "Пауза затянулась - давайте попробуем ещё раз"},
                {"RestartProcessAlert.submitButtonTitle", "Хорошо"}};
    }
}

} // namespace
} // namespace ExpiredProcessAlertFactory

ExpirableProcessValidator::ExpirableProcessValidator(kit::ViewInput& view, ProcessModuleOutput* output,
                                                     const StepContext& step)
    : m_view(view)
    , m_output(output)
    , m_processType(step.processId.type)
    , m_expirationTime(step.expirationTime)
    , m_serverTimeProvider(step.dependencies.serverTimeProvider)
{
}

bool ExpirableProcessValidator::checkIfProcessExpired()
{
    // The moment of expiry itself already counts as expired.
    if (m_serverTimeProvider->getDate() < m_expirationTime)
        return false;
    if (m_alert.expired())
        presentRestartAlert();
    return true;
}

void ExpirableProcessValidator::requireRestart()
{
    // With the output gone nobody would answer the request, so the indicator must not stay on.
    if (!m_output)
        return m_view.hideActivity();
    m_view.showActivity();
    // Must come last, since the output may destroy the screen and this validator with it.
    m_output->expirableProcessValidatorDidRequireRestartProcess(*this, m_processType);
}

void ExpirableProcessValidator::processError(const Error& error)
{
    m_view.hideActivity();
    presentError(m_view, error);
}

void ExpirableProcessValidator::presentRestartAlert()
{
    const auto texts = ExpiredProcessAlertFactory::makeAlert(m_processType);
    // Only the handler keeps this token after the method returns, so m_alert expires once the
    // handler is released, answered or not, and a later check can show the alert again.
    const auto alert = std::make_shared<bool>();
    m_alert = alert;
    const auto restart = [this, keptAlive = alert] {
        // The running handler still holds the token, so m_alert is reset by hand, and before
        // requireRestart, after which this object may be gone.
        m_alert.reset();
        requireRestart();
    };
    m_view.presentAlert(
        {texts.title, texts.message, {{.title = texts.buttonTitle, .handler = restart, .isEscape = true}}});
}

} // namespace quorvex
