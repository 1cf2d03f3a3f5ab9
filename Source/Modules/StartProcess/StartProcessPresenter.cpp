#include "Modules/StartProcess/StartProcessPresenter.h"

#include "Platform/System/Localized.h"
#include "UIComponents/Process/ProcessPresenter.h"

namespace quorvex {
namespace {

kit::Placeholder failurePlaceholder(ProcessType type)
{
    const auto withKeys = [](const char* textKey, const char* buttonTitleKey) {
        return kit::Placeholder{.text = Localized{textKey, "Не сработало. Пожалуйста, попробуйте снова"},
                                .buttonTitle = Localized{buttonTitleKey, "Попробовать ещё раз"}};
    };
    switch (type) {
    case ProcessType::enrollment:
        return withKeys("StartEnrollment.Placeholder.text", "StartEnrollment.Placeholder.buttonTitle");
    case ProcessType::login:
        return withKeys("StartLogin.Placeholder.text", "StartLogin.Placeholder.buttonTitle");
    case ProcessType::migration:
        return withKeys("StartMigration.Placeholder.text", "StartMigration.Placeholder.buttonTitle");
    case ProcessType::changeEmail:
        return withKeys("StartChangeEmail.Placeholder.text", "StartChangeEmail.Placeholder.buttonTitle");
    case ProcessType::changePassword:
        return withKeys("StartChangePassword.Placeholder.text", "StartChangePassword.Placeholder.buttonTitle");
    case ProcessType::changePhone:
        return withKeys("StartChangePhone.Placeholder.text", "StartChangePhone.Placeholder.buttonTitle");
    case ProcessType::passwordRecovery:
        return withKeys("StartPasswordRecovery.Placeholder.text", "StartChangeEmail.Placeholder.buttonTitle");
    case ProcessType::connectSocialAccount:
        return withKeys("ConnectSocialAccount.Placeholder.text", "ConnectSocialAccount.Placeholder.buttonTitle");
    }
    Q_UNREACHABLE();
}

} // namespace

StartProcessPresenter::StartProcessPresenter(kit::ViewInput& view, const StartProcessModuleInputData& inputData,
                                             ProcessModuleOutput* moduleOutput)
    : ScreenPresenter(view, kit::ActivityStyle::light)
    , m_view(view)
    , m_moduleOutput(moduleOutput)
    , m_interactor(inputData.dependencies)
    , m_processType(inputData.processType)
{
}

void StartProcessPresenter::startProcess()
{
    m_view.hidePlaceholder();
    runRequest([this] { return m_interactor.startProcess(m_processType); },
               std::bind_front(&StartProcessPresenter::didStartProcess, this),
               [this](const Error& error) { didFailStartProcess(error); });
}

/// The screen waits on until the flow puts the first step in its place: a step without a screen leaves it waiting,
/// never blank.
void StartProcessPresenter::didStartProcess(const Started<Process>& started)
{
    showActivity();
    reportStartedProcess(*this, m_moduleOutput.get(), started);
}

void StartProcessPresenter::didFailStartProcess(const Error& error)
{
    kit::Placeholder placeholder = failurePlaceholder(m_processType);
    placeholder.onPress = [this] { startProcess(); };
    m_view.showPlaceholder(placeholder);
    presentError(m_view, error);
}

} // namespace quorvex
