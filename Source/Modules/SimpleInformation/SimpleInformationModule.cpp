#include "Modules/SimpleInformation/SimpleInformationModule.h"

#include "Platform/Kit/Kit.h"
#include "UIComponents/Process/StaticScreen.h"

namespace quorvex {

class SimpleInformationViewController final : public StaticScreen {
public:
    using Output = SimpleInformationModuleOutput;

    SimpleInformationViewController(SimpleInformationModuleInputData data, Output* output)
        : m_data(std::move(data))
        , m_output(output)
    {
    }

private:
    void prepareView() override
    {
        setTitle(m_data.title);
        contentView()->add<kit::Label>(m_data.text, kit::TextStyle::body, kit::Color::secondary);
        footerView()
            ->add<kit::Button>(m_data.buttonTitle)
            ->onPress(telling(m_output, &Output::simpleInformationModuleDidPressSubmit));
        addCloseButtonIfNeeded(telling(m_output, &Output::simpleInformationModuleDidPressClose));
        onUserDismiss(telling(m_output, &Output::simpleInformationModuleDidDismiss));
    }

    SimpleInformationModuleInputData m_data;
    WeakRef<Output> m_output;
};

ProcessModule SimpleInformationAssembly::makeModule(const SimpleInformationModuleInputData& inputData,
                                                    SimpleInformationModuleOutput* moduleOutput)
{
    return StaticScreen::assemble<SimpleInformationViewController>(inputData, moduleOutput);
}

} // namespace quorvex
