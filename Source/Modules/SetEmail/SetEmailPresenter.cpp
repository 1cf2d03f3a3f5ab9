#include "Modules/SetEmail/SetEmailPresenter.h"

#include "Api/Errors/ProcessError.h"
#include "Models/Event.h"
#include "Modules/SetEmail/EmailCheck.h"
#include "Modules/SetEmail/SetEmailTexts.h"

namespace quorvex {
namespace {

namespace Texts = SetEmailTexts;

const Texts::ModuleConfiguration& configurationOf(SetEmailModuleInputData::Preset preset)
{
    using Preset = SetEmailModuleInputData::Preset;
    switch (preset) {
    case Preset::enrollment:
        return Texts::enrollment;
    case Preset::migration:
        return Texts::migration;
    case Preset::addEmail:
        return Texts::addEmail;
    case Preset::editEmail:
        return Texts::editEmail;
    }
    Q_UNREACHABLE();
}

/// What the host knows comes before what the service proposes.
QString prefilledEmail(const SetEmailModuleInputData& inputData)
{
    const auto& known = inputData.step.dependencies.config.prefilledParameters;
    return known && known->email ? *known->email : inputData.prefilledEmail.value_or(QString());
}

} // namespace

SetEmailPresenter::SetEmailPresenter(SetEmailViewInput& view, ScreenRouter router,
                                     const SetEmailModuleInputData& inputData, SetEmailModuleOutput* moduleOutput)
    : ProcessPresenter(view, inputData.step, moduleOutput)
    , m_view(view)
    , m_router(router)
    , m_moduleOutput(moduleOutput)
    , m_preset(inputData.preset)
    , m_email(prefilledEmail(inputData))
{
}

void SetEmailPresenter::setupView()
{
    showTexts();
    m_view.setEmail(m_email);
    m_view.setSubmitButtonIsEnabled(isAcceptableEmail(m_email));
    trackByProcess({.enrollment = Event::Enrollment::enterEmail, .migration = Event::Migration::enterEmail});
}

void SetEmailPresenter::didChangeEmail(const QString& email)
{
    m_email = email;
    m_view.setSubmitButtonIsEnabled(isAcceptableEmail(email));
    m_view.setEmailError(std::nullopt);
}

void SetEmailPresenter::didPressSubmit()
{
    runStep([this] { return m_interactor.setEmail(m_email); }, [this](const Error& error) { didFailSetEmail(error); },
            [this](const Process& process) { didSetEmail(process); });
}

void SetEmailPresenter::showTexts()
{
    const Texts::ModuleConfiguration& texts = configurationOf(m_preset);
    const Customization::Email& custom = customization().email;
    m_view.setTitle(texts.title);
    m_view.setEmailControlTopHint(texts.emailControlTopHint);
    m_view.setDescription(custom.addEmailTitle.value_or(Texts::defaultDescription));
    m_view.setSubmitButtonTitle(texts.submitButtonTitle);
    if (custom.checkboxVisible)
        m_view.setOffersItem(custom.checkboxTitle.value_or(Texts::defaultOffersSwitchTitle));
}

void SetEmailPresenter::didSetEmail(const Process& process)
{
    m_view.setEmailError(std::nullopt);
    if (m_moduleOutput)
        m_moduleOutput->setEmailModuleDidAcceptOffers(m_areOffersRequested);
    report(process);
}

void SetEmailPresenter::didFailSetEmail(const Error& error)
{
    if (m_router.explainTooFrequentResend(error, *dependencies().serverTimeProvider))
        return;
    if (const auto* refusal = error.as<ProcessError>())
        m_view.setEmailError(refusal->message());
    else
        presentError(m_view, error);
}

} // namespace quorvex
