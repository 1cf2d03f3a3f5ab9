#include "Modules/StartProcess/StartProcessPresenter.h"

#include "Platform/System/Localized.h"
#include "UIComponents/Process/ProcessPresenter.h"

namespace quorvex {
namespace {

kit::Placeholder failurePlaceholder(ProcessType type)
{
    const auto placeholder = [](const Localized& text, const Localized& buttonTitle) {
        return kit::Placeholder{.text = text, .buttonTitle = buttonTitle};
    };
    switch (type) {
    case ProcessType::enrollment:
        return placeholder({"StartEnrollment.Placeholder.text", "Не сработало. Пожалуйста, попробуйте снова"},
                           {"StartEnrollment.Placeholder.buttonTitle", "Попробовать ещё раз"});
    case ProcessType::login:
        return placeholder({"StartLogin.Placeholder.text", "Не сработало. Пожалуйста, попробуйте снова"},
                           {"StartLogin.Placeholder.buttonTitle", "Попробовать ещё раз"});
    case ProcessType::migration:
        return placeholder({"StartMigration.Placeholder.text", "Не сработало. Пожалуйста, попробуйте снова"},
                           {"StartMigration.Placeholder.buttonTitle", "Попробовать ещё раз"});
    case ProcessType::changeEmail:
        return placeholder({"StartChangeEmail.Placeholder.text", "Не сработало. Пожалуйста, попробуйте снова"},
                           {"StartChangeEmail.Placeholder.buttonTitle", "Попробовать ещё раз"});
    case ProcessType::changePassword:
        return placeholder({"StartChangePassword.Placeholder.text", "Не сработало. Пожалуйста, попробуйте снова"},
                           {"StartChangePassword.Placeholder.buttonTitle", "Попробовать ещё раз"});
    case ProcessType::changePhone:
        return placeholder({"StartChangePhone.Placeholder.text", "Не сработало. Пожалуйста, попробуйте снова"},
                           {"StartChangePhone.Placeholder.buttonTitle", "Попробовать ещё раз"});
    case ProcessType::passwordRecovery:
        return placeholder({"StartPasswordRecovery.Placeholder.text", "Не сработало. Пожалуйста, попробуйте снова"},
                           {"StartChangeEmail.Placeholder.buttonTitle", "Попробовать ещё раз"});
    case ProcessType::connectSocialAccount:
        return placeholder({"ConnectSocialAccount.Placeholder.text", "Не сработало. Пожалуйста, попробуйте снова"},
                           {"ConnectSocialAccount.Placeholder.buttonTitle", "Попробовать ещё раз"});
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
