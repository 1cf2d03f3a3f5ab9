#pragma once

#include "Models/Event.h"
#include "Modules/ChoosedOption/ChoosedOptionModule.h"
#include "Modules/ChoosedOption/ChoosedOptionTexts.h"
#include "Modules/ScreenRouter.h"
#include "UIComponents/Process/ProcessPresenter.h"

namespace quorvex {

class ChoosedOptionViewInput : public virtual kit::ViewInput {
public:
    virtual void setSubtitle(const QString& subtitle) = 0;
    virtual void setOption(const QString& headerTitle, const ListOption& option) = 0;
};

/// All in which the choice of a phone and that of an e-mail differ.
struct ContactChoice {
    ChoosedOptionTexts::Contact texts;
    EventName event;
    Promise<Process> (*send)(StepInteractor& interactor, const ChosenSuggestion& suggestion);
};

class ChoosedOptionPresenter final : public ProcessPresenter {
public:
    ChoosedOptionPresenter(ChoosedOptionViewInput& view, ScreenRouter router, const ContactChoice& choice,
                           const ChoosedOptionModuleInputData& inputData, ProcessModuleOutput* moduleOutput);

    void setupView();
    void didPressOption();
    void didPressSubmit();

private:
    void select(const ListOption& option);
    void didFail(const Error& error);

    ChoosedOptionViewInput& m_view;
    ScreenRouter m_router;
    ContactChoice m_choice;
    std::vector<ListOption> m_options;
    ListOption m_selectedOption;
};

} // namespace quorvex
