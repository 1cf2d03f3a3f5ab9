#include "Modules/ChoosedOption/ChoosedOptionPresenter.h"

namespace quorvex {

ChoosedOptionPresenter::ChoosedOptionPresenter(ChoosedOptionViewInput& view, ScreenRouter router,
                                               const ContactChoice& choice,
                                               const ChoosedOptionModuleInputData& inputData,
                                               ProcessModuleOutput* moduleOutput)
    : ProcessPresenter(view, inputData.step, moduleOutput)
    , m_view(view)
    , m_router(router)
    , m_choice(choice)
{
    for (const Suggestion& suggestion : inputData.options)
        m_options.push_back({.id = suggestion.id, .title = suggestion.title});
}

void ChoosedOptionPresenter::setupView()
{
    m_view.setTitle(m_choice.texts.title);
    m_view.setSubtitle(m_choice.texts.subtitle);
    select(m_options.front());
    trackLater(config(), m_choice.event);
}

void ChoosedOptionPresenter::didPressOption()
{
    m_router.openOptionList({.options = m_options, .title = m_choice.texts.title, .selectedOption = m_selectedOption},
                            [this](const ListOption& option) { select(option); });
}

void ChoosedOptionPresenter::didPressSubmit()
{
    runStep([this] { return m_choice.send(m_interactor, {m_selectedOption.id}); }, &ChoosedOptionPresenter::didFail);
}

void ChoosedOptionPresenter::select(const ListOption& option)
{
    m_selectedOption = option;
    m_view.setOption(m_choice.texts.headerTitle, option);
}

void ChoosedOptionPresenter::didFail(const Error& error)
{
    if (!m_router.explainTooFrequentResend(error, *dependencies().serverTimeProvider))
        presentError(m_view, error);
}

} // namespace quorvex
