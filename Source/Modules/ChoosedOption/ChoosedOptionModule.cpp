#include "Modules/ChoosedOption/ChoosedOptionModule.h"

#include "Modules/ChoosedOption/ChoosedOptionViewController.h"

#include <Quorvex/Ui/ProcessCoordinatorError.h>

namespace quorvex {
namespace {

ProcessModule makeChoiceModule(const ContactChoice& choice, const ChoosedOptionModuleInputData& inputData,
                               ProcessModuleOutput* moduleOutput)
{
    // The screen shows the first option from the start, so it has nothing to show without one.
    if (inputData.options.empty())
        throw ProcessCoordinatorException(ProcessCoordinatorError::internal);
    auto view = std::make_unique<ChoosedOptionViewController>();
    auto* presenter = view->makeOutput(*view, ScreenRouter(*view), choice, inputData, moduleOutput);
    return {std::move(view), presenter};
}

} // namespace

ProcessModule ChoosePhoneAssembly::makeModule(const ChoosedOptionModuleInputData& inputData,
                                              ProcessModuleOutput* moduleOutput)
{
    const auto send = [](StepInteractor& interactor, const ChosenSuggestion& phone) {
        return interactor.setPhone(SetPhoneType{phone});
    };
    return makeChoiceModule({ChoosedOptionTexts::phone, Event::Migration::choicePhone, send}, inputData, moduleOutput);
}

ProcessModule ChooseEmailAssembly::makeModule(const ChoosedOptionModuleInputData& inputData,
                                              ProcessModuleOutput* moduleOutput)
{
    const auto send = [](StepInteractor& interactor, const ChosenSuggestion& email) {
        return interactor.setEmail(SetEmailType{email});
    };
    return makeChoiceModule({ChoosedOptionTexts::email, Event::Migration::choiceEmail, send}, inputData, moduleOutput);
}

} // namespace quorvex
