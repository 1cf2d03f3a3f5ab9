#include "Modules/SigninQr/SigninQrPresenter.h"

#include "Api/Errors/StatusErrors.h"
#include "Platform/System/Localized.h"
#include "UIComponents/Process/Telling.h"

namespace quorvex {
namespace {

QString deviceInformation(const SigninQrSettings& settings)
{
    QStringList facts{settings.ipAddress};
    if (settings.geolocation)
        facts.append(*settings.geolocation);
    if (settings.application)
        facts.append(*settings.application);
    return facts.join(", ");
}

} // namespace

SigninQrPresenter::SigninQrPresenter(SigninQrViewInput& view, const SigninQrModuleInputData& inputData,
                                     SigninQrModuleOutput* output)
    : ScreenPresenter(view, kit::ActivityStyle::light)
    , m_view(view)
    , m_input(inputData)
    , m_service(inputData.config)
    , m_moduleOutput(output)
{
}

void SigninQrPresenter::didPressClose()
{
    if (!m_moduleOutput)
        return;
    if (m_isAccepted)
        m_moduleOutput->signinQrModuleDidAcceptSignin();
    else
        m_moduleOutput->signinQrModuleDidClose();
}

template <class Operation, class OnValue>
void SigninQrPresenter::send(Operation operation, OnValue onValue)
{
    runRequest([&] { return (m_service.*operation)(m_input.oauthToken, m_input.signinQrProcessId); },
               std::move(onValue), [this](const Error& error) { showFailure(error); });
    m_view.updateView({});
}

void SigninQrPresenter::checkProcess()
{
    send(&SigninQrService::checkProcess, [this](const SigninQrSettings& settings) { showQuestion(settings); });
}

void SigninQrPresenter::didPressSubmit()
{
    send(&SigninQrService::accept, [this](Unit) {
        m_isAccepted = true;
        showSuccess();
    });
}

void SigninQrPresenter::didPressCancel()
{
    send(&SigninQrService::decline, [this](Unit) {
        showErrorState(m_input.customization.declined,
                       telling(m_moduleOutput, &SigninQrModuleOutput::signinQrModuleDidDeclineSignin));
    });
}

void SigninQrPresenter::showQuestion(const SigninQrSettings& settings)
{
    const auto& texts = m_input.customization;
    m_view.updateView({.dialog = {.icon = texts.initialIcon,
                                  .title = texts.initialTitle,
                                  .text = fillPlaceholders(texts.initialText, {deviceInformation(settings)})},
                       .mainButton = {texts.submitButtonTitle, [this] { didPressSubmit(); }},
                       .cancelButton = {texts.cancelButtonTitle, [this] { didPressCancel(); }}});
}

void SigninQrPresenter::showSuccess()
{
    const auto& texts = m_input.customization;
    const auto signIn = telling(m_moduleOutput, &SigninQrModuleOutput::signinQrModuleDidAcceptSignin);
    m_view.updateView({.dialog = {.icon = kit::image("ok_s"), .title = texts.successTitle, .text = texts.successText},
                       .mainButton = {texts.signInButtonTitle, signIn}});
}

void SigninQrPresenter::showFailure(const Error& error)
{
    if (!isRuleViolation(error, BadRequestError::Rule::processExpired))
        return showErrorState(m_input.customization.fail, [this] { checkProcess(); });
    showErrorState(m_input.customization.expired,
                   telling(m_moduleOutput, &SigninQrModuleOutput::signinQrModuleDidExpireSignin));
}

void SigninQrPresenter::showErrorState(const ErrorState& state, std::function<void()> onPress)
{
    m_view.updateView({.dialog = {.title = state.title,
                                  .text = state.text,
                                  .buttonTitle = state.buttonText,
                                  .onPress = std::move(onPress)}});
}

} // namespace quorvex
