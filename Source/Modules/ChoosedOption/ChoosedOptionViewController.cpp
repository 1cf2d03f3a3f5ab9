#include "Modules/ChoosedOption/ChoosedOptionViewController.h"

namespace quorvex {

void ChoosedOptionViewController::prepareView()
{
    m_subtitleLabel = contentView()->add<kit::Label>(QString(), kit::TextStyle::body, kit::Color::secondary);
    m_optionList = contentView()->add<kit::ListView>();
    footerView()->add<kit::Button>(ChoosedOptionTexts::submitButtonTitle)->onPress([this] {
        m_output->didPressSubmit();
    });
}

void ChoosedOptionViewController::setOption(const QString& headerTitle, const ListOption& option)
{
    m_optionList->setRows({{.caption = headerTitle,
                            .title = option.title,
                            .accessory = kit::ListRow::Accessory::disclosure,
                            .onPress = [this] { m_output->didPressOption(); }}});
}

} // namespace quorvex
