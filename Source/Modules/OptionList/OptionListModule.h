#pragma once

// A list of choices with a mark on the current one and, if it is long, a search field. It never closes itself.

#include <Quorvex/Ui/Referable.h>
#include <Quorvex/Ui/ViewController.h>

#include <vector>

namespace quorvex {

struct ListOption {
    QString id;
    QString title;

    bool operator==(const ListOption& other) const { return id == other.id; }
};

struct OptionListModuleInputData {
    std::vector<ListOption> options;
    QString title;
    std::optional<ListOption> selectedOption;
};

class OptionListModuleOutput : public virtual Referable {
public:
    virtual void optionListModuleDidPressClose() = 0;
    virtual void optionListModuleDidSelectOption(const ListOption& option) = 0;
};

namespace OptionListModuleAssembly {

std::unique_ptr<kit::ViewController> makeModule(const OptionListModuleInputData& inputData,
                                                OptionListModuleOutput* output);

} // namespace OptionListModuleAssembly
} // namespace quorvex
