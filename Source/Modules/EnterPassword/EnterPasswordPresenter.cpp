/*
 * Runs the password screen: keeps the typed password, submits it, and sorts a failure into one
 * shown at the field or a general one. The process type decides the title, the account row and
 * what recovery does.
 */
#include "Modules/EnterPassword/EnterPasswordPresenter.h"

#include "Api/Errors/ProcessError.h"
#include "Models/Event.h"
#include "Modules/EnterPassword/EnterPasswordTexts.h"

namespace quorvex {

EnterPasswordPresenter::EnterPasswordPresenter(EnterPasswordViewInput& view,
                                               const EnterPasswordModuleInputData& inputData,
                                               EnterPasswordModuleOutput* moduleOutput)
    : ProcessPresenter(view, inputData.step, moduleOutput)
    , m_view(view)
    , m_moduleOutput(moduleOutput)
    , m_account(inputData.account)
    , m_images(view, config())
{
}

void EnterPasswordPresenter::setupView()
{
    // A change of password sets no subtitle, so that label stays empty.
    if (processType() == ProcessType::changePassword) {
        m_view.setTitle(EnterPasswordTexts::changePasswordTitle);
    } else {
        m_view.setTitle(EnterPasswordTexts::title);
        m_view.setSubtitle(EnterPasswordTexts::subtitle);
    }
    // An account given for any other process type is not shown.
    if (m_account && processType() == ProcessType::login)
        m_view.showAccount(m_account->title, m_account->uid);
    if (customization().password.restorePasswordEnabled)
        m_view.showRecoverPasswordButton();
    // Matches the empty m_password; didChangePassword enables the button at the first character.
    m_view.setSubmitButtonIsEnabled(false);
    trackLater(config(), Event::Login::enterPassword);
}

void EnterPasswordPresenter::didChangePassword(const QString& password)
{
    m_password = password;
    // An error speaks of the password that was sent, so any edit clears it.
    m_view.setPasswordError(std::nullopt);
    m_view.setSubmitButtonIsEnabled(!password.isEmpty());
}

void EnterPasswordPresenter::didPressSubmit()
{
    runStep([this] { return m_interactor.submitPassword(m_password); }, &EnterPasswordPresenter::didFailSubmitPassword);
}

void EnterPasswordPresenter::didPressRecoverPassword()
{
    // The code below still uses this object, so the output must not destroy the screen during the
    // call.
    if (m_moduleOutput)
        m_moduleOutput->enterPasswordModuleDidPressPasswordRecovery(*this);
    // The other flows run a recovery; a change of password goes on with another proof.
    if (processType() == ProcessType::changePassword)
        runStep([this] { return m_interactor.rejectSubmitPasswordAsUnable(); });
}

void EnterPasswordPresenter::willDisplayAccount(QSize serviceLogoRoom)
{
    // Nothing is loaded for an expired process. This can run more than once, as the row reports
    // each display.
    if (m_account && !m_validator.checkIfProcessExpired())
        m_images.load(*m_account, serviceLogoRoom);
}

void EnterPasswordPresenter::didFailSubmitPassword(const Error& error)
{
    const auto* refusal = error.as<ProcessError>();
    // These two refusals concern what was typed, so the service's message goes to the field.
    if (refusal && refusal->is<ProcessError::InvalidPassword, ProcessError::InvalidPasswordOrAccount>())
        m_view.setPasswordError(refusal->message());
    else
        presentError(m_view, error);
}

} // namespace quorvex
