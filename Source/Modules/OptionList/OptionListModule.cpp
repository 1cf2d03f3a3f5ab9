#include "Modules/OptionList/OptionListModule.h"

#include "Platform/Kit/Kit.h"
#include "Platform/System/Localized.h"
#include "UIComponents/Process/Telling.h"

namespace quorvex {
namespace {

constexpr Localized searchPlaceholder{"OptionList.searchPlaceholder", "Поиск"};
constexpr std::size_t fewestOptionsToSearch = 10;

} // namespace

class OptionListViewController final : public kit::ScrollViewController {
public:
    using Output = OptionListModuleOutput;

    OptionListViewController(OptionListModuleInputData data, Output* output)
        : m_data(std::move(data))
        , m_output(output)
    {
    }

private:
    void loadView() override
    {
        setTitle(m_data.title);
        addCloseButtonIfNeeded(telling(m_output, &Output::optionListModuleDidPressClose));
        contentView()->setSpacing(0);
        if (m_data.options.size() >= fewestOptionsToSearch)
            addSearchBar();
        m_tableView = contentView()->add<kit::ListView>();
        showOptions({});
    }

    void addSearchBar()
    {
        auto* searchBar = contentView()->add<kit::TextControl>();
        searchBar->setPlaceholder(searchPlaceholder);
        searchBar->addLeftAccessory(new kit::ImageView(kit::image("search"), kit::Color::secondary));
        searchBar->onChange([this](const QString& text) { showOptions(text); });
        setFocusedControl(searchBar);
    }

    void showOptions(const QString& searchText)
    {
        const QString wanted = searchText.toLower();
        std::vector<kit::ListRow> rows;
        for (const ListOption& option : m_data.options) {
            if (option.title.toLower().contains(wanted))
                rows.push_back(rowOf(option));
        }
        m_tableView->setRows(std::move(rows));
    }

    [[nodiscard]] kit::ListRow rowOf(const ListOption& option) const
    {
        using Accessory = kit::ListRow::Accessory;
        return {.identifier = "cell." + option.id,
                .title = option.title,
                .accessory = option == m_data.selectedOption ? Accessory::checkmark : Accessory::none,
                .onPress = telling(m_output, &Output::optionListModuleDidSelectOption, option)};
    }

    OptionListModuleInputData m_data;
    WeakRef<Output> m_output;
    kit::ListView* m_tableView = nullptr;
};

std::unique_ptr<kit::ViewController> OptionListModuleAssembly::makeModule(const OptionListModuleInputData& inputData,
                                                                          OptionListModuleOutput* output)
{
    return std::make_unique<OptionListViewController>(inputData, output);
}

} // namespace quorvex
