/*
 * Turns the rights an application asks for into lines of text once, at construction, and hands
 * them to the view in setupView. Allowing runs a process step that fetches the access token.
 * Forbidding first asks again in an alert, whose allow action takes the same path as the button.
 */
#include "Modules/ConfirmScope/ConfirmScopePresenter.h"

#include "Modules/ConfirmScope/ConfirmScopeTexts.h"

namespace quorvex {

ConfirmScopePresenter::ConfirmScopePresenter(ConfirmScopeViewInput& view, const ConfirmScopeModuleInputData& inputData,
                                             ProcessModuleOutput* moduleOutput)
    : ProcessPresenter(view, inputData.step, moduleOutput)
    , m_view(view)
    , m_viewModel{.header = ConfirmScopeTexts::applicationTitle.format(inputData.applicationInfo.title),
                  .lines = makeBodyTitles(inputData.applicationInfo.scopes)}
{
}

void ConfirmScopePresenter::setupView()
{
    m_view.setConfirmScopeViewModel(m_viewModel);
}

void ConfirmScopePresenter::allowButtonDidPress()
{
    runStep([this] { return m_interactor.fetchAccessToken(); });
}

void ConfirmScopePresenter::forbidButtonDidPress()
{
    // Runs from the alert's action, not from the button, so the first press alone requires no
    // restart.
    const auto restart = [this] { m_validator.requireRestart(); };
    m_view.presentAlert({.title = ConfirmScopeTexts::alertTitle,
                         .message = ConfirmScopeTexts::alertMessage,
                         .actions = makeRefusalActions(restart, [this] { allowButtonDidPress(); })});
}

} // namespace quorvex
