#include "Modules/NotRegisteredAccount/NotRegisteredAccountPresenter.h"

#include "Models/Event.h"
#include "Modules/NotRegisteredAccount/NotRegisteredAccountTexts.h"
#include "Platform/Kit/Desktop.h"
#include "UIComponents/Process/ProcessPresenter.h"

namespace quorvex {

NotRegisteredAccountPresenter::NotRegisteredAccountPresenter(kit::ViewInput& view, ScreenRouter router,
                                                             const NotRegisteredAccountModuleInputData& inputData,
                                                             ProcessModuleOutput* moduleOutput)
    : ScreenPresenter(view)
    , m_view(view)
    , m_router(router)
    , m_interactor(inputData.dependencies)
    , m_moduleOutput(moduleOutput)
{
}

void NotRegisteredAccountPresenter::setupView()
{
    trackLater(config(), Event::Migration::afterDrumveldLogin(Event::Migration::Type::accountIsNotRegistered));
}

void NotRegisteredAccountPresenter::didPressFaq()
{
    m_router.openUrl(config().supportHelpUrl, config());
}

void NotRegisteredAccountPresenter::didPressSupport()
{
    namespace Texts = NotRegisteredAccountTexts;
    const auto write = [this] { kit::Desktop::shared().openMailApplication(config().supportEmail); };
    const auto call = [this] { kit::Desktop::shared().openPhoneApplication(config().supportPhone); };
    m_view.presentAlert({.actions = {{.title = Texts::writeToSupport, .handler = write},
                                     {.title = Texts::callToSupport, .handler = call},
                                     {.title = Texts::cancel, .style = kit::AlertAction::Style::cancel}},
                         .isActionSheet = true});
}

void NotRegisteredAccountPresenter::didPressEnrollment()
{
    runRequest([this] { return m_interactor.startProcess(ProcessType::enrollment); },
               [this](const Started<Process>& started) { reportStartedProcess(*this, m_moduleOutput.get(), started); });
}

} // namespace quorvex
